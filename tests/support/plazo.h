#pragma once
// How long a test waits for something to happen before it gives up. The
// bound only turns a hang into a failure, so it leaves room for a slow or
// busy machine under the sanitizers: no verdict depends on the machine's speed.

namespace prueba {

inline constexpr int kPlazoMs = 60000;

}  // namespace prueba
