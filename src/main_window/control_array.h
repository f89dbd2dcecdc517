#pragma once
// A control array of a window: controls of one kind under one name, told
// apart by an index, as the handlers receive it. Elements may lie in
// different containers. A missing index raises vb::Error(340), as naming a
// control that does not exist does.

#include <map>
#include <memory>
#include <utility>

#include "vb.h"

constexpr int kElementoInexistente = 340;

template <class T>
class ControlArray {
 public:
  // Makes element index; its arguments go to the control's constructor (the container first).
  template <class... A>
  T& crea(int index, A&&... args) {
    auto& slot = elementos_[index];
    slot = std::make_unique<T>(std::forward<A>(args)...);
    return *slot;
  }
  T& operator()(int index) const {
    const auto it = elementos_.find(index);
    if (it == elementos_.end()) throw vb::Error(kElementoInexistente, "control array element does not exist");
    return *it->second;
  }
  bool existe(int index) const { return elementos_.count(index) != 0; }
  int lbound() const { return elementos_.empty() ? 0 : elementos_.begin()->first; }
  int ubound() const { return elementos_.empty() ? -1 : elementos_.rbegin()->first; }

 private:
  std::map<int, std::unique_ptr<T>> elementos_;
};
