#!/usr/bin/env python3
"""Counts the mutable globals of src/state and the subsystems that write them.

A subsystem is a folder of src/. The globals are the `extern` declarations of
src/state/*.h that are not const. For each one the tool finds the folders whose
code writes it: an assignment or compound assignment (`X = `, `X(i).Campo += `),
`++`/`--`, a mutating member (`fill`, `redim`, `redimPreserve`, `fillRows`,
`row` unless kept in a pointer to const, the mutating members of QString and
the standard containers, the non-const members of our own classes), an argument
bound to a non-const reference or pointer parameter of a function of src/
(`Exige(.., FichasEnMonton, ..)`, `Respaldo::Guarda`), an address taken and
not kept as a pointer to const, `std::swap`/`std::exchange`/`std::tie`, a
non-const reference bound to it (`Jugada& r = Jugadas(n);`) then written
through, a function handing out a non-const reference to it
(`vb::Integer& Opcion(Id)`) then written through, and the rows of the settings
table (src/state/settings_table.cpp) written through their pointers (the
settings file, the match header, the spin boxes). Reads do not count. A name
declared again in a narrower scope (a local, a parameter, a member of a class
in that class's member functions) hides the global there.

The writes of src/state itself (the resets and the settings loader) are kept
apart: a global written by src/state and one other folder is written by one
subsystem.

    tools/globales_compartidos.py [--lista | --todas] [--otras] [--detalle NOMBRE...]

--otras adds the mutable `extern`s of the other folders' headers (the hooks,
the shared surfaces) and counts the variables that only one file reaches.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

# ---------------------------------------------------------------------------
# Tokens

_TOKEN = re.compile(
    r"""
    (?P<espacio>\s+)
  | (?P<comentario>//[^\n]*|/\*.*?\*/)
  | (?P<cadena>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"
      |(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"
      |(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  | (?P<id>[A-Za-z_]\w*)
  | (?P<numero>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<op>->\*?|<<=|>>=|\.\.\.|::|\+\+|--|<<|>>|<=>|<=|>=|==|!=|&&|\|\||
        [-+*/%&|^]=|[-+*/%&|^~!=<>?:;,.(){}\[\]#\\])
    """,
    re.S | re.X,
)


def tokens(texto, lineas=None):
    """Tokens of a C++ file without comments, strings and preprocessor lines;
    the line of each is appended to `lineas` when given."""
    # Preprocessor lines (with their continuations) say nothing about writes;
    # their line breaks stay, for the line numbers.
    texto = re.sub(r"(?m)^[ \t]*#(?:[^\n\\]|\\.)*(?:\\\n(?:[^\n\\]|\\.)*)*",
                   lambda m: "\n" * m.group().count("\n"), texto)
    salida = []
    pos = 0
    linea = 1
    n = len(texto)
    while pos < n:
        m = _TOKEN.match(texto, pos)
        if not m:
            pos += 1
            continue
        pos = m.end()
        tipo = m.lastgroup
        if lineas is not None and tipo not in ("espacio", "comentario", "delim"):
            lineas.append(linea)
        linea += m.group().count("\n")
        if tipo in ("espacio", "comentario", "delim"):
            continue
        if tipo == "cadena":
            salida.append(('"', '""'))
        elif tipo == "id":
            salida.append(("id", m.group()))
        elif tipo == "numero":
            salida.append(("num", m.group()))
        else:
            salida.append(("op", m.group()))
    return salida


PALABRAS_CLAVE = {
    "return", "case", "else", "do", "throw", "delete", "new", "co_return", "co_yield", "goto",
    "sizeof", "not", "and", "or", "if", "while", "for", "switch", "operator", "typename",
    "template", "decltype", "alignof", "noexcept", "static_cast", "const_cast", "reinterpret_cast",
    "dynamic_cast", "using", "namespace", "public", "private", "protected", "default",
}

TIPOS_BASICOS = {
    "auto", "int", "bool", "char", "short", "long", "float", "double", "unsigned", "signed",
    "void", "size_t", "QString", "Integer", "Boolean", "Long", "int16_t", "int32_t", "int64_t",
    "uint8_t", "uint16_t", "uint32_t", "uint64_t", "qint64", "quint16", "quint32", "qreal",
}

ASIGNACIONES = {"=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="}

# Members that change the object they are called on.
MUTADORES = {
    # vb::Array, Array2, Array3 (row() hands out a writable pointer)
    "fill", "redim", "redimPreserve", "fillRows", "row",
    # QString, std::map, std::vector, QList
    "append", "prepend", "insert", "remove", "replace", "clear", "resize", "truncate", "chop",
    "squeeze", "swap", "erase", "emplace", "emplace_back", "push_back", "pop_back", "try_emplace",
    "insert_or_assign", "setNum", "assign", "removeAt", "removeFirst", "removeLast", "takeFirst",
    "takeLast", "detach", "reserve", "operator=",
}

# Members that only read.
CONSULTAS = {
    "lbound", "ubound", "inRange", "size", "count", "length", "isEmpty", "isNull", "empty", "at",
    "mid", "left", "right", "contains", "indexOf", "lastIndexOf", "startsWith", "endsWith",
    "toInt", "toLong", "toDouble", "toUpper", "toLower", "trimmed", "simplified", "toUtf8",
    "toLatin1", "toLocal8Bit", "toStdString", "arg", "compare", "find", "begin", "end", "cbegin",
    "cend", "split", "leftJustified", "rightJustified", "repeated", "sliced", "first", "last",
    "front", "back", "data", "constData", "toUInt", "toShort", "toFloat", "toLongLong", "chopped",
    "section", "value", "constBegin", "constEnd", "unicode", "isRightToLeft", "localeAwareCompare",
    "normalized", "toCaseFolded", "toHtmlEscaped", "toList", "keys", "values", "size_type",
}

# Calls whose arguments are all written.
ESCRIBE_ARGUMENTOS = {"swap", "exchange", "tie"}


def cierra(toks, i):
    """Index after the bracket group opening at toks[i]."""
    pareja = {"(": ")", "[": "]", "{": "}"}
    abre = toks[i][1]
    cierre = pareja[abre]
    nivel = 0
    for k in range(i, len(toks)):
        t = toks[k][1] if toks[k][0] == "op" else None
        if t == abre:
            nivel += 1
        elif t == cierre:
            nivel -= 1
            if nivel == 0:
                return k + 1
    return len(toks)


class Fichero:
    def __init__(self, ruta, carpeta):
        self.ruta = ruta
        self.carpeta = carpeta
        with open(ruta, encoding="utf-8", errors="replace") as f:
            self.lineas = []
            self.toks = tokens(f.read(), self.lineas)
        self.nombres = {t[1] for t in self.toks if t[0] == "id"}
        self._bloques()

    def _bloques(self):
        """For each token, the end of its innermost brace block; and the
        innermost open paren before it."""
        n = len(self.toks)
        self.fin_bloque = [n] * n
        self.bloque = [-1] * n  # the '{' of the innermost block of each token
        self.parentesis = [None] * n  # index of the innermost unclosed '(' or '['
        pila_llaves = []
        pila_par = []
        pendientes = defaultdict(list)  # block start -> tokens inside it
        abiertos = [-1]
        for k, (tipo, t) in enumerate(self.toks):
            self.parentesis[k] = pila_par[-1] if pila_par else None
            self.bloque[k] = abiertos[-1]
            pendientes[abiertos[-1]].append(k)
            if tipo != "op":
                continue
            if t == "{":
                abiertos.append(k)
                pila_llaves.append(pila_par)
                pila_par = []
            elif t == "}":
                if len(abiertos) > 1:
                    inicio = abiertos.pop()
                    for j in pendientes.pop(inicio):
                        self.fin_bloque[j] = k
                    pila_par = pila_llaves.pop() if pila_llaves else []
            elif t in ("(", "["):
                pila_par.append(k)
            elif t in (")", "]"):
                if pila_par:
                    pila_par.pop()
        self.profundidad_cero = set(pendientes.get(-1, []))

    def en_clase(self, k):
        """toks[k] lies directly in the body of a struct or class."""
        return self.clase_de(k) is not None

    def clase_de(self, k):
        """The name of the struct or class whose body holds toks[k] directly."""
        b = self.bloque[k]
        if b < 0:
            return None
        j = b - 1
        while j >= 0 and self.toks[j][1] not in (";", "{", "}", ")", "="):
            if self.toks[j][1] in ("struct", "class", "union") and self.toks[j][0] == "id":
                return self.toks[j + 1][1] if self.toks[j + 1][0] == "id" else ""
            j -= 1
        return None

    def cuerpos_de_metodos(self, clases):
        """(start, end) of the bodies of member functions of `clases`
        defined out of their class (`historic::Pic_Dat_MouseMove(...) {`)."""
        toks = self.toks
        rangos = []
        for k in range(1, len(toks) - 3):
            if toks[k] == ("op", "::") and toks[k - 1][0] == "id" and toks[k - 1][1] in clases \
                    and toks[k + 1][0] == "id" and toks[k + 2] == ("op", "("):
                j = cierra(toks, k + 2)
                while j < len(toks) and toks[j][1] not in ("{", ";", "}"):
                    j = cierra(toks, j) if toks[j][1] in ("(", "[") else j + 1
                if j < len(toks) and toks[j][1] == "{":
                    rangos.append((j, cierra(toks, j)))
        return rangos


# ---------------------------------------------------------------------------
# Declarations


def hay_const_antes(toks, k):
    """A `const` in the declaration that ends at token k."""
    while k >= 0 and toks[k][1] not in (";", "{", "}", "(", ")", ","):
        if toks[k] == ("id", "const"):
            return True
        k -= 1
    return False


def parte_en_comas(toks, abren, cierran):
    """The pieces of toks between the commas outside any bracket."""
    nivel = 0
    piezas = [[]]
    for t in toks:
        if t[1] in abren:
            nivel += 1
        elif t[1] in cierran:
            nivel -= 1
        elif t[1] == ">>":
            nivel -= 2
        if t == ("op", ",") and nivel == 0:
            piezas.append([])
        else:
            piezas[-1].append(t)
    return piezas


def globales_extern(cabeceras):
    """(name, header) of each mutable `extern` of the headers, in order, and
    the type names they use."""
    resultado = []
    tipos = set()
    for ruta in cabeceras:
        nombre = ruta
        toks = tokens(open(ruta, encoding="utf-8").read())
        k = 0
        while k < len(toks):
            if toks[k] != ("id", "extern"):
                k += 1
                continue
            fin = k
            while fin < len(toks) and toks[fin] != ("op", ";"):
                fin += 1
            decl = toks[k + 1:fin]
            k = fin + 1
            nivel = 0
            constante = False
            for t in decl:
                nivel += {"<": 1, ">": -1, ">>": -2, "(": 1, ")": -1}.get(t[1], 0)
                constante |= nivel == 0 and t in (("id", "const"), ("id", "constexpr"))
            if constante:
                continue
            if any(t == ("op", "(") for t in decl):
                continue  # a function
            # Split the declarators at top-level commas: the name is the last
            # identifier of each piece (the type goes with the first).
            piezas = parte_en_comas(decl, "<([", ">)]")
            for i, pieza in enumerate(piezas):
                ids = [t[1] for t in pieza if t[0] == "id"]
                if not ids:
                    continue
                resultado.append((ids[-1], nombre))
                if i == 0:
                    tipos.update(ids[:-1])
    return resultado, tipos


_TIPO_DEFINIDO = re.compile(r"\b(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)|\busing\s+(\w+)\s*=")


def tipos_definidos(ficheros_texto):
    tipos = set()
    for texto in ficheros_texto:
        for m in _TIPO_DEFINIDO.finditer(texto):
            tipos.add(m.group(1) or m.group(2))
    return tipos


def parametros_referencia(ficheros, tipos):
    """name -> list of (minimum arity, maximum arity, positions of non-const
    reference or pointer parameters) of every function declared in src/, the
    std::function members and variables included."""
    firmas = defaultdict(list)
    metodos = defaultdict(set)  # member name -> {declared const?}
    for f in ficheros:
        toks = f.toks
        for k in range(1, len(toks) - 1):
            if toks[k][0] != "id" or toks[k + 1] != ("op", "("):
                continue
            nombre = toks[k][1]
            antes = toks[k - 1]
            # A declaration has a type (or a `>` / `&` / `*` / `~` / `::`) before its name.
            if not (antes[0] == "id" and antes[1] not in PALABRAS_CLAVE or antes[1] in (">", "&", "*", "::", "~")):
                continue
            fin = cierra(toks, k + 1)
            if fin >= len(toks):
                continue
            # After the list: a body, a `;`, a qualifier or an initializer list.
            despues = toks[fin][1]
            if despues not in ("{", ";", "const", "override", "noexcept", "->", ":", "=", "final", "&", "&&", ","):
                continue
            params = _parametros(toks[k + 2:fin - 1])
            if params is None:
                continue
            firmas[nombre].append(params + (None if f.ruta.endswith(".h") else f.ruta,))
            if f.en_clase(k):
                metodos[nombre].add(despues == "const")
        # auto nombre = [...](params) {...}: a lambda kept under a name.
        for k in range(len(toks) - 4):
            if toks[k] == ("id", "auto") and toks[k + 1][0] == "id" and toks[k + 2] == ("op", "=") \
                    and toks[k + 3] == ("op", "["):
                j = cierra(toks, k + 3)
                if j < len(toks) and toks[j] == ("op", "("):
                    params = _parametros(toks[j + 1:cierra(toks, j) - 1])
                    if params:
                        firmas[toks[k + 1][1]].append(params + (f.ruta,))
        # std::function<R(params)> Nombre: hooks called by their member name.
        for k in range(len(toks) - 4):
            if toks[k] == ("id", "function") and toks[k + 1] == ("op", "<"):
                j = k + 2
                while j < len(toks) and toks[j] != ("op", "("):
                    j += 1
                fin = cierra(toks, j)
                params = _parametros(toks[j + 1:fin - 1])
                # ... >  Name
                if fin + 1 < len(toks) and toks[fin][1] == ">" and toks[fin + 1][0] == "id" and params:
                    firmas[toks[fin + 1][1]].append(params + (None if f.ruta.endswith(".h") else f.ruta,))
    return firmas, metodos


def _parametros(toks):
    """(min, max, positions written) of a parameter list, or None when it
    does not look like one (a call)."""
    if not toks or toks == [("id", "void")]:
        return (0, 0, frozenset())
    piezas = parte_en_comas(toks, "<([{", ">)]}")
    escritos = set()
    minimo = 0
    for i, p in enumerate(piezas):
        if not p:
            return None
        # A parameter starts with a type: an identifier (not a literal).
        if p[0][0] != "id" or p[0][1] in PALABRAS_CLAVE - {"typename"}:
            return None
        hasta = next((j for j, t in enumerate(p) if t == ("op", "=")), len(p))
        decl = p[:hasta]
        if hasta == len(p):
            minimo = i + 1
        ids = [t for t in decl if t[0] == "id"]
        if len(ids) < 1:
            return None
        # A parameter has at least a type and (in a definition) a name; a
        # call's argument is usually one name or an expression.
        simbolos = {t[1] for t in decl if t[0] == "op"}
        if simbolos - {"::", "<", ">", ">>", "&", "&&", "*", ",", "[", "]", "(", ")", "...", "{", "}"}:
            return None
        nivel = 0
        const_antes = False
        for j, t in enumerate(decl):
            if t[1] in ("<", "("):
                nivel += 1
            elif t[1] in (">", ")"):
                nivel -= 1
            elif t[1] == ">>":
                nivel -= 2
            if nivel != 0:
                continue
            if t == ("id", "const"):
                const_antes = True
            if t[1] in ("&", "*") and not const_antes:
                escritos.add(i)
            if t[1] == "*":
                const_antes = False  # `const T* const p`: the pointee decides
    return (minimo, len(piezas), frozenset(escritos))


# ---------------------------------------------------------------------------
# Writes


class Buscador:
    def __init__(self, ficheros, globales, tipos, firmas, metodos):
        self.ficheros = ficheros
        self.globales = globales
        self.tipos = tipos | TIPOS_BASICOS
        self.firmas = firmas
        self.ocultos = False  # print each declaration that hides a global
        # Our own classes' members: const only reads, non-const only writes;
        # both (an accessor like Jugada::Campo) hand out the element, which
        # the rest of the chain may write.
        self.mutadores = MUTADORES | {m for m, c in metodos.items() if c == {False}}
        self.consultas = CONSULTAS | {m for m, c in metodos.items() if c == {True}}
        self.dudas = defaultdict(set)  # unknown member -> places
        self._donde = ""

    # -- helpers ---------------------------------------------------------
    def _es_raiz(self, toks, i):
        """toks[i] names the global itself (not a member or a qualified name)."""
        if i > 0:
            antes = toks[i - 1][1]
            if antes in (".", "->", "~"):
                return False
            if antes == "::" and i > 1 and toks[i - 2][0] == "id":
                return False
        return True

    def _es_declaracion(self, toks, i):
        """toks[i] is the name being declared (a local, a parameter, a member,
        a definition)."""
        if i == 0:
            return False
        antes = toks[i - 1]
        if antes[0] == "id" and antes[1] in self.tipos:
            return not (i > 1 and toks[i - 2][1] in (".", "->"))
        if antes[1] in ("&", "*", "&&") and i > 1:
            a2 = toks[i - 2]
            if a2[1] == ">" or (a2[0] == "id" and (a2[1] in self.tipos or a2[1] == "const")):
                return True
        if antes[1] == ">" and i > 1:
            # vb::Array<T> X: a template type before the name (not `a > X`).
            nivel = 0
            for k in range(i - 1, max(0, i - 40), -1):
                t = toks[k][1]
                if t == ">":
                    nivel += 1
                elif t == ">>":
                    nivel += 2
                elif t == "<":
                    nivel -= 1
                    if nivel == 0:
                        return k > 0 and toks[k - 1][0] == "id" and toks[k - 1][1] in self.tipos | {"Array", "Array2", "Array3", "map", "vector", "array", "optional", "QList", "function", "unique_ptr", "pair"}
                elif t in (";", "{", "}", "(", ")"):
                    return False
        return False

    def _alcance_declaracion(self, f, i):
        """(start, end) of the tokens the declaration at i hides the global in."""
        toks = f.toks
        abre = f.parentesis[i]
        if abre is not None and toks[abre][1] == "(":
            # A parameter: the body after the list, if it is a definition.
            fin = cierra(toks, abre)
            k = fin
            while k < len(toks) and toks[k][1] not in ("{", ";"):
                k += 1
            if k < len(toks) and toks[k][1] == "{":
                return (i, cierra(toks, k))
            if abre > 0 and toks[abre - 1][1] in ("for", "if", "while", "switch"):
                # for (int X = ...; ...) { ... }: the statement after the header
                if k < len(toks) and toks[fin][1] == "{":
                    return (i, cierra(toks, fin))
                return (i, k + 1)
            return (i, i + 1)
        return (i, f.fin_bloque[i])

    def _cadena(self, toks, i):
        """Walks the chain after the root at i: subscripts, members, calls.
        Returns (index after it, write kind or None)."""
        j = i + 1
        while j < len(toks):
            t = toks[j][1]
            if t in ("(", "["):
                j = cierra(toks, j)
            elif t in (".", "->") and j + 1 < len(toks) and toks[j + 1][0] == "id":
                miembro = toks[j + 1][1]
                if j + 2 < len(toks) and toks[j + 2][1] == "(":
                    if miembro == "row" and self._a_constante(toks, i):
                        return cierra(toks, j + 2), None
                    if miembro in self.mutadores:
                        return cierra(toks, j + 2), "método " + miembro
                    if miembro in self.consultas:
                        return cierra(toks, j + 2), None
                    # A member array (`Puesto(k)`) or an accessor: walk on.
                    self.dudas[miembro].add(self._donde)
                j += 2
            else:
                break
        return j, None

    def _puntero_escribe(self, f, i, fin):
        """The address toks[i:fin] (`&X...`) may be written through: not
        passed to a pointer-to-const parameter nor kept in a pointer to const."""
        toks = f.toks
        arg = self._argumento(f, i, fin)
        if arg:
            return self._escribe_argumento(*arg, f.ruta, desconocida=True)
        if toks[i - 1][1] == "=" and toks[i - 2][0] == "id":
            if self._a_constante(toks, i):
                return False
            # `p = &X;` of a pointer declared earlier: its declaration decides.
            nombre = toks[i - 2][1]
            for k in range(i - 3, -1, -1):
                if toks[k] == ("id", nombre) and toks[k - 1][1] == "*" and toks[k + 1][1] in ("=", ";", ","):
                    j = k - 2
                    while j >= 0 and toks[j][1] not in (";", "{", "}", "(", ")"):
                        if toks[j] == ("id", "const"):
                            return False
                        j -= 1
                    break
        return True

    def _estatica(self, toks, i):
        k = i - 1
        while k >= 0 and toks[k][1] not in (";", "{", "}"):
            if toks[k] == ("id", "static"):
                return True
            k -= 1
        return False

    def _a_constante(self, toks, i):
        """The expression at i initializes a pointer or reference to const
        (`const vb::Integer* fila = X.row(c);`)."""
        if i < 2 or toks[i - 1][1] != "=" or toks[i - 2][0] != "id":
            return False
        return hay_const_antes(toks, i - 3)

    def _argumento(self, f, i, fin):
        """If the chain toks[i:fin] is a whole argument of a call, the call's
        name and the argument's place."""
        toks = f.toks
        if i == 0 or fin >= len(toks):
            return None
        if toks[i - 1][1] not in ("(", ",") or toks[fin][1] not in (",", ")"):
            return None
        abre = f.parentesis[i]
        if abre is None or toks[abre][1] != "(" or abre == 0:
            return None
        nombre = toks[abre - 1]
        if nombre[0] != "id":
            return None
        # Which argument: count the top-level commas between abre and i.
        lugar = 0
        k = abre + 1
        total = 1
        fin_llamada = cierra(toks, abre)
        while k < fin_llamada - 1:
            t = toks[k][1]
            if t in ("(", "[", "{"):
                k = cierra(toks, k)
                continue
            if t == ",":
                total += 1
                if k < i:
                    lugar += 1
            k += 1
        return nombre[1], lugar, total

    def _escribe_argumento(self, nombre, lugar, total, ruta, desconocida=False):
        """The argument at `lugar` of a call to `nombre` binds a non-const
        reference or pointer (by any overload declared in a header or in the
        calling file). `desconocida`: the answer for a function of no known
        declaration (a library's)."""
        if nombre in ESCRIBE_ARGUMENTOS:
            return True
        conocida = False
        for minimo, maximo, escritos, ambito in self.firmas.get(nombre, ()):
            if ambito is not None and ambito != ruta:
                continue
            conocida = True
            if minimo <= total <= maximo and lugar in escritos:
                return True
        return desconocida and not conocida

    def _referencia(self, f, i):
        """If the root at i starts the initializer of a non-const reference
        (`T& r = X...;`), the reference's name."""
        toks = f.toks
        if i < 3 or toks[i - 1][1] != "=" or toks[i - 2][0] != "id" or toks[i - 3][1] != "&":
            return None
        if hay_const_antes(toks, i - 4):
            return None
        return toks[i - 2][1]

    # -- functions handing out a global ---------------------------------
    def alias(self):
        """{global: [(file or None for every file, function name)]} of the
        functions returning a non-const reference to a global
        (`vb::Boolean& Booleano(Id) { switch (Id) { case 51: return Sonido; ...`)."""
        resultado = defaultdict(list)
        nombres = {n for n, _ in self.globales}
        for f in self.ficheros:
            toks = f.toks
            for k in range(2, len(toks) - 1):
                if toks[k][0] != "id" or toks[k + 1] != ("op", "(") or toks[k - 1][1] != "&":
                    continue
                if not (toks[k - 2][0] == "id" and toks[k - 2][1] in self.tipos or toks[k - 2][1] == ">"):
                    continue
                j = k - 2
                constante = False
                while j >= 0 and toks[j][1] not in (";", "{", "}", ")", ":"):
                    constante |= toks[j] == ("id", "const")
                    j -= 1
                fin = cierra(toks, k + 1)
                while fin < len(toks) and toks[fin][1] not in ("{", ";"):
                    fin += 1
                if constante or fin >= len(toks) or toks[fin][1] != "{":
                    continue
                cuerpo_fin = cierra(toks, fin)
                for r in range(fin, cuerpo_fin):
                    if toks[r] != ("id", "return"):
                        continue
                    # return X...;  or  return c ? X... : Y...;
                    for q in range(r + 1, cuerpo_fin):
                        if toks[q][1] == ";":
                            break
                        if (toks[q][0] == "id" and toks[q][1] in nombres and toks[q - 1][1] in ("return", "?", ":")
                                and self._es_raiz(toks, q)):
                            despues, _ = self._cadena(toks, q)
                            if toks[despues][1] in (";", ":"):
                                ambito = None if f.ruta.endswith(".h") else f.ruta
                                resultado[toks[q][1]].append((ambito, toks[k][1]))
        return resultado

    # -- search ----------------------------------------------------------
    def miembros(self):
        """{name: {class}} of the data members named as a global."""
        if hasattr(self, "_miembros"):
            return self._miembros
        nombres = {n for n, _ in self.globales}
        self._miembros = defaultdict(set)
        for f in self.ficheros:
            for i, (tipo, t) in enumerate(f.toks):
                if tipo == "id" and t in nombres and f.clase_de(i) is not None and self._es_declaracion(f.toks, i) \
                        and f.toks[i + 1][1] != "(":
                    self._miembros[t].add(f.clase_de(i))
        return self._miembros

    def escrituras(self, f, nombre, desde=0, hasta=None, profundidad=0):
        """List of (token index, kind) where `nombre` is written in f."""
        toks = f.toks
        hasta = len(toks) if hasta is None else hasta
        ocultos = []  # (start, end) where a declaration hides the name
        if profundidad == 0 and nombre in self.miembros():
            # A member of that name hides the global in its class and in
            # the bodies of the class's member functions.
            ocultos.extend(f.cuerpos_de_metodos(self.miembros()[nombre]))
        resultado = []
        for i in range(desde, hasta):
            if toks[i] != ("id", nombre) or not self._es_raiz(toks, i):
                continue
            if any(a <= i < b for a, b in ocultos):
                continue
            if self._es_declaracion(toks, i):
                if toks[i - 1] == ("id", "extern") or (i > 1 and toks[i - 2] == ("id", "extern")):
                    continue
                if i + 1 < len(toks) and toks[i + 1][1] == "(" and f.parentesis[i] is None:
                    continue  # a function of that name: alias functions are followed apart
                if profundidad == 0 and f.clase_de(i) is not None:
                    b = f.bloque[i]
                    ocultos.append((b, cierra(toks, b)))
                    continue
                if profundidad == 0 and i in f.profundidad_cero and f.parentesis[i] is None:
                    # A definition at file level: the global itself, unless
                    # `static` makes it a file-local of the same name.
                    if self._estatica(toks, i):
                        ocultos.append((i, len(toks)))
                        if self.ocultos:
                            print("oculto en el fichero: %s:%d %s" % (f.ruta, f.lineas[i], nombre), file=sys.stderr)
                    continue
                if profundidad == 0:
                    ocultos.append(self._alcance_declaracion(f, i))
                    if self.ocultos:
                        print("oculto: %s:%d %s %s" % (f.ruta, f.lineas[i], nombre, ocultos[-1]), file=sys.stderr)
                continue
            self._donde = "%s:%d" % (os.path.relpath(f.ruta, os.path.dirname(os.path.dirname(f.ruta))), f.lineas[i])
            tipo = self._escritura(f, i, profundidad)
            if tipo:
                resultado.append((i, tipo))
        return resultado

    def _escritura(self, f, i, profundidad):
        toks = f.toks
        if i > 0 and toks[i - 1][1] in ("++", "--"):
            return "prefijo " + toks[i - 1][1]
        fin, tipo = self._cadena(toks, i)
        if i > 1 and toks[i - 1][1] == "&" and (toks[i - 2][0] == "op" and toks[i - 2][1] not in (")", "]")
                                                or toks[i - 2] == ("id", "return")):
            return "dirección" if self._puntero_escribe(f, i - 1, fin) else None
        if tipo:
            return tipo
        if fin < len(toks):
            t = toks[fin][1]
            if t in ASIGNACIONES:
                return "asignación " + t
            if t in ("++", "--"):
                return "sufijo " + t
        arg = self._argumento(f, i, fin)
        if arg and self._escribe_argumento(*arg, f.ruta):
            return "argumento %d de %s" % (arg[1] + 1, arg[0])
        ref = self._referencia(f, i)
        if ref and profundidad < 2 and fin < len(toks) and toks[fin][1] in (";", ","):
            escr = self.escrituras(f, ref, fin, f.fin_bloque[i], profundidad + 1)
            if escr:
                return "referencia %s (%s)" % (ref, escr[0][1])
        return None


# ---------------------------------------------------------------------------
# File-local state: mutable variables at namespace scope that no header makes
# `extern`, and `static` variables of functions. Only their folder reaches
# them, so they are counted, not followed.

_NO_VARIABLE = {"using", "typedef", "template", "friend", "static_assert", "namespace", "extern", "class",
                "struct", "enum", "union", "const", "constexpr", "constinit", "consteval", "return",
                "operator", "Q_DECLARE_METATYPE", "Q_OBJECT"}


def variables_de_fichero(f, externas):
    """[(name, 'fichero' or 'función')] of f's file-local mutable variables."""
    toks = f.toks
    resultado = []

    def declarador(sentencia):
        """The declared name of a statement, when it declares a variable."""
        if not sentencia or sentencia[0][0] != "id":
            return None
        nivel = 0
        previo = None
        for k, t in enumerate(sentencia):
            if t[1] in ("(", "[", "{", "<"):
                if nivel == 0 and t[1] == "(" and previo is not None:
                    # name(...): a function unless the list is no parameter list
                    fin = cierra(sentencia, k)
                    if _parametros(sentencia[k + 1:fin - 1]) is not None:
                        return None
                    return previo
                if nivel == 0 and t[1] in ("[", "{") and previo is not None:
                    return previo
                nivel += 1
            elif t[1] in (")", "]", "}", ">"):
                nivel -= 1
            elif t[1] == ">>":
                nivel -= 2
            elif nivel == 0:
                if t[0] == "id" and t[1] in _NO_VARIABLE:
                    return None
                if t[1] in ("=", ",", ";"):
                    return previo
                if t[1] == ":" and k > 0:
                    return None  # a label or an access specifier
                previo = t[1] if t[0] == "id" else (None if t[1] == "::" else previo)
        return previo

    def recorre(desde, hasta, en_funcion):
        k = desde
        inicio = desde
        while k < hasta:
            t = toks[k][1]
            if t == ";":
                sentencia = toks[inicio:k + 1]
                estatica = any(x == ("id", "static") for x in sentencia[:1])
                if not en_funcion or estatica:
                    cuerpo = sentencia[1:] if estatica else sentencia
                    nombre = declarador(cuerpo)
                    if nombre and len([x for x in cuerpo if x[0] == "id"]) >= 2 and nombre not in externas:
                        resultado.append((nombre, "función" if en_funcion else "fichero"))
                k += 1
                inicio = k
            elif t == "{":
                fin = cierra(toks, k)
                cabeza = [x[1] for x in toks[inicio:k]]
                if cabeza[:1] == ["template"]:
                    # template <...>: its parameters say nothing of what follows
                    nivel, j = 0, 1
                    for j in range(1, len(cabeza)):
                        nivel += {"<": 1, ">": -1, ">>": -2}.get(cabeza[j], 0)
                        if nivel <= 0:
                            break
                    cabeza = cabeza[j + 1:]
                es_tipo = bool(cabeza) and "(" not in cabeza and any(
                    c in ("struct", "class", "enum", "union") for c in cabeza)
                if cabeza[:1] == ["namespace"] or cabeza[:2] == ["inline", "namespace"]:
                    recorre(k + 1, fin - 1, en_funcion)
                    k = fin
                    inicio = k
                elif "=" in cabeza or (cabeza and toks[k - 1][0] == "id" and not en_funcion and not es_tipo
                                       and ")" not in cabeza):
                    k = fin  # an initializer: the statement goes on to its `;`
                elif es_tipo:
                    # a type's body: a static member is reached through the type; skip
                    k = fin
                    while k < hasta and toks[k][1] != ";":
                        k += 1
                    k += 1
                    inicio = k
                else:
                    # a function's body (or a lambda's, a control statement's)
                    recorre(k + 1, fin - 1, True)
                    k = fin
                    inicio = k
            elif t == "}":
                k += 1
                inicio = k
            elif t in ("(", "["):
                k = cierra(toks, k)
            else:
                k += 1
    recorre(0, len(toks), False)
    return resultado


# ---------------------------------------------------------------------------
# The settings table (src/state/settings_table.cpp): its rows hold pointers to
# globals, and the settings file, the match header and the spin boxes write
# those globals through it.

_FILA_SIMPLE = re.compile(
    r'\b(Booleano|Entero)\("\w+",\s*(\d+),\s*(\w+),\s*(EnFichero\([^)]*\)|no),\s*(\{[^}]*\}|no),\s*G::(\w+)')
_FILA_PUESTO = re.compile(r'\bdePuesto\(nombres\[p\]\[\d\],\s*(\d+)\s*\+\s*p,\s*(\w+),')
_FILA_REGLA = re.compile(r'\bregla\("\w+",\s*(\d+),\s*(\w+),')
_FILA_LARGO = re.compile(r'a\.largo\s*=\s*&(\w+);(.*?)t\.push_back', re.S)
_RANGO_CONTROL = re.compile(r'IdControl\s*>=\s*(\d+)\s*&&\s*IdControl\s*<=\s*(\d+)\)\s*return\s+TipoControl::(\w+)')


def tabla_de_ajustes(raiz, nombres):
    """Rows (global, in the settings file, in the header, group, control id)
    and the control kinds' id ranges; warns of a global the table names that
    no known row form matched."""
    ruta = os.path.join(raiz, "src", "state", "settings_table.cpp")
    if not os.path.exists(ruta):
        return [], {}
    texto = open(ruta, encoding="utf-8").read()
    filas = []
    for m in _FILA_SIMPLE.finditer(texto):
        filas.append((m.group(3), m.group(4) != "no", m.group(5) != "no", m.group(6), int(m.group(2))))
    for m in _FILA_PUESTO.finditer(texto):
        filas.append((m.group(2), False, True, "Partida", int(m.group(1)) + 1))
    for m in _FILA_REGLA.finditer(texto):
        filas.append((m.group(2), False, True, "Partida", int(m.group(1))))
    for m in _FILA_LARGO.finditer(texto):
        g = re.search(r"G::(\w+)", m.group(2))
        filas.append((m.group(1), "a.fichero" in m.group(2), "a.cabecera" in m.group(2), g.group(1) if g else "Ninguno", 0))
    rangos = defaultdict(list)
    for m in _RANGO_CONTROL.finditer(texto):
        rangos[m.group(3)].append((int(m.group(1)), int(m.group(2))))
    vistos = {f[0] for f in filas}
    ids = {t[1] for t in tokens(texto) if t[0] == "id"}
    for n in sorted((ids & nombres) - vistos):
        print("aviso: %s aparece en settings_table.cpp sin fila reconocida" % n, file=sys.stderr)
    return filas, rangos


def _funcion_de(f, k):
    """(start, end) of the outermost block around k that is not a namespace."""
    toks = f.toks
    b = f.bloque[k]
    elegido = None
    while b >= 0:
        j = b - 1
        while j >= 0 and toks[j][0] == "id":
            j -= 1
        if toks[j + 1:b] and toks[j + 1] == ("id", "namespace") or (j >= 0 and toks[j] == ("id", "namespace")):
            break
        if b > 0 and toks[b - 1] == ("id", "namespace"):
            break
        elegido = b
        b = f.bloque[b]
    if elegido is None:
        return (0, len(toks))
    return (elegido, cierra(toks, elegido))


def escrituras_por_tabla(buscador, filas, rangos):
    """{global: {folder}} of the writes through the settings table outside src/state."""
    def elige(desde, hasta, toks):
        ids = [t[1] for t in toks[desde:hasta] if t[0] == "id"]
        predicados = []
        if "TablaAjustes" in ids:
            predicados.append(lambda fila: True)
        if "AjustesDelFichero" in ids:
            predicados.append(lambda fila: fila[1])
        if "AjustesDeLaCabecera" in ids:
            predicados.append(lambda fila: fila[2])
        if "AjusteDeControl" in ids:
            tipos_control = [t for t in rangos if t in ids]
            if tipos_control:
                limites = [r for t in tipos_control for r in rangos[t]]
                predicados.append(lambda fila, l=limites: any(a <= fila[4] <= b for a, b in l))
            else:
                predicados.append(lambda fila: fila[4] != 0)
        return predicados

    resultado = defaultdict(set)
    for f in buscador.ficheros:
        if f.carpeta == "state":
            continue
        toks = f.toks
        predicados = []
        for k, (tipo, t) in enumerate(toks):
            if tipo != "id":
                continue
            sitio = None
            if t == "AplicaValoresPorDefecto" and k + 1 < len(toks) and toks[k + 1][1] == "(":
                fin = cierra(toks, k + 1)
                grupos = {x[1] for x in toks[k + 2:fin] if x[0] == "id"}
                predicados.append(lambda fila, g=grupos: fila[3] in g)
                continue
            if t in ("PonValor", "Repara") and toks[k - 1][1] in (".", "->") and toks[k + 1][1] == "(":
                sitio = k
            elif t in ("booleano", "entero", "largo", "Entero", "dePuesto") and toks[k - 1][1] in (".", "->"):
                # *a.booleano, *a->entero, *a.Entero(), (*a.dePuesto)(p)
                inicio = k - 2
                if toks[inicio][0] != "id" or toks[inicio - 1][1] != "*":
                    continue
                inicio -= 1
                fin = k + 1
                if t == "Entero":
                    if toks[fin][1] != "(":
                        continue
                    fin = cierra(toks, fin)
                if toks[inicio - 1][1] == "(" and toks[fin][1] == ")":
                    inicio -= 1
                    fin += 1
                while fin < len(toks) and toks[fin][1] in ("(", "["):
                    fin = cierra(toks, fin)
                if toks[fin][1] in ASIGNACIONES or toks[fin][1] in ("++", "--") or toks[inicio - 1][1] in ("++", "--"):
                    sitio = k
                else:
                    arg = buscador._argumento(f, inicio, fin)
                    if arg and buscador._escribe_argumento(*arg, f.ruta):
                        sitio = k
            if sitio is None:
                continue
            desde, hasta = _funcion_de(f, sitio)
            elegidos = elige(desde, hasta, toks) or elige(0, len(toks), toks)
            if not elegidos:
                print("aviso: %s:%d escribe por la tabla de ajustes sin decir qué filas"
                      % (f.ruta, f.lineas[sitio]), file=sys.stderr)
                elegidos = [lambda fila: True]
            predicados.extend(elegidos)
        for fila in filas:
            if any(p(fila) for p in predicados):
                resultado[fila[0]].add(f.carpeta)
    return resultado


# ---------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--raiz", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the checkout (by default the one holding this tool)")
    parser.add_argument("--lista", action="store_true",
                        help="each global written by two or more folders, with the folders")
    parser.add_argument("--todas", action="store_true", help="each global with its writing folders")
    parser.add_argument("--detalle", nargs="*", default=[], metavar="NOMBRE",
                        help="every write found of these globals, by file and line")
    parser.add_argument("--otras", action="store_true",
                        help="also the mutable `extern`s declared in the headers of the other folders")
    parser.add_argument("--ocultos", action="store_true",
                        help="each declaration that hides a global, with the tokens it hides it in")
    parser.add_argument("--dudas", action="store_true",
                        help="members called on a global that are neither known writers nor readers"
                             " (the walk goes on through them as through a member array)")
    args = parser.parse_args()
    raiz = os.path.abspath(args.raiz)
    src = os.path.join(raiz, "src")

    rutas = []
    for base, _dirs, nombres in os.walk(src):
        for n in sorted(nombres):
            if n.endswith((".cpp", ".h")):
                rutas.append(os.path.join(base, n))
    rutas.sort()
    carpeta_de = lambda r: os.path.relpath(r, src).split(os.sep)[0]
    cabeceras = [r for r in rutas if r.endswith(".h")]
    globales, tipos_globales = globales_extern([r for r in cabeceras if carpeta_de(r) == "state"])
    otras, tipos_otras = globales_extern([r for r in cabeceras if carpeta_de(r) != "state"])
    tipos_globales |= tipos_otras
    textos = [open(r, encoding="utf-8", errors="replace").read() for r in rutas]
    tipos = tipos_globales | tipos_definidos(textos)
    ficheros = [Fichero(r, carpeta_de(r)) for r in rutas]
    firmas, metodos = parametros_referencia(ficheros, tipos)
    buscador = Buscador(ficheros, globales + otras, tipos, firmas, metodos)
    buscador.ocultos = args.ocultos

    alias = buscador.alias()
    filas, rangos = tabla_de_ajustes(raiz, {n for n, _ in globales})
    por_tabla = escrituras_por_tabla(buscador, filas, rangos)
    escritores = {}
    detalle = defaultdict(list)
    for nombre, _cabecera in globales + otras:
        carpetas = set()
        raices = [(None, nombre)] + alias.get(nombre, [])
        for f in ficheros:
            for ambito, raiz_ in raices:
                if raiz_ not in f.nombres or (ambito is not None and ambito != f.ruta):
                    continue
                escr = buscador.escrituras(f, raiz_)
                if escr:
                    carpetas.add(f.carpeta)
                    if nombre in args.detalle:
                        for i, tipo in escr:
                            detalle[nombre].append((f, i, tipo if raiz_ == nombre else "por %s(): %s" % (raiz_, tipo)))
        for carpeta in por_tabla.get(nombre, ()):
            carpetas.add(carpeta)
            if nombre in args.detalle:
                detalle[nombre].append((None, 0, "por la tabla de ajustes, desde " + carpeta))
        escritores[nombre] = carpetas

    def informe(titulo, lista):
        compartidos = {n for n, _ in lista if len(escritores[n] - {"state"}) >= 2}
        print("%s: %d mutables; escritos por dos o más carpetas: %d; por ninguna (salvo src/state): %d"
              % (titulo, len(lista), len(compartidos),
                 sum(1 for n, _ in lista if not escritores[n] - {"state"})))
        if not (args.lista or args.todas):
            return
        grupos = defaultdict(list)
        for nombre, _cab in lista:
            c = escritores[nombre]
            if args.todas or nombre in compartidos:
                clave = tuple(sorted(c - {"state"}))
                grupos[clave].append(nombre + ("+" if "state" in c else ""))
        for clave in sorted(grupos, key=lambda k: (-len(k), k)):
            print("  %s (%d): %s" % (", ".join(clave) or "-", len(grupos[clave]), " ".join(grupos[clave])))

    externas = {n for n, _ in globales + otras}
    locales = defaultdict(list)
    for f in ficheros:
        for nombre, donde in variables_de_fichero(f, externas):
            locales[f.carpeta].append((nombre, donde, f))

    print("(las escrituras de src/state, sus puestas a cero y la carga de ajustes, no cuentan como carpeta;"
          " + en la lista: también lo escribe src/state)")
    informe("extern de src/state", globales)
    if args.otras:
        informe("extern de las demás carpetas", otras)
        n_fichero = sum(1 for v in locales.values() for x in v if x[1] == "fichero")
        n_funcion = sum(1 for v in locales.values() for x in v if x[1] == "función")
        print("variables mutables propias de un fichero: %d de ámbito de fichero, %d static de función"
              " (las alcanza solo su carpeta)" % (n_fichero, n_funcion))
        if args.todas:
            for carpeta in sorted(locales):
                print("  %s (%d): %s" % (carpeta, len(locales[carpeta]), " ".join(
                    "%s:%s" % (os.path.basename(f.ruta), n) for n, _, f in locales[carpeta])))
    for nombre in args.detalle:
        print("%s: %s" % (nombre, ", ".join(sorted(escritores.get(nombre, ()))) or "nadie"))
        for f, i, tipo in detalle[nombre]:
            if f is None:
                print("  [%s]" % tipo)
                continue
            print("  %s:%d  [%s]  %s" % (os.path.relpath(f.ruta, raiz), f.lineas[i], tipo, _contexto(f, i)))
    if args.dudas:
        for miembro in sorted(buscador.dudas):
            print("duda: .%s() en %s" % (miembro, sorted(buscador.dudas[miembro])[0]))
    return 0


def _contexto(f, i):
    toks = f.toks
    a = i
    while a > 0 and toks[a - 1][1] not in (";", "{", "}") and i - a < 12:
        a -= 1
    b = i
    while b < len(toks) and toks[b][1] not in (";", "{", "}") and b - i < 16:
        b += 1
    return " ".join(t[1] for t in toks[a:b + 1])


if __name__ == "__main__":
    sys.exit(main())
