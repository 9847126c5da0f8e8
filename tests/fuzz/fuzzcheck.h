#pragma once
// What the fuzz targets share: a check that stops the run where it fails.

namespace vz::fuzz {

inline void trapUnless(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace vz::fuzz
