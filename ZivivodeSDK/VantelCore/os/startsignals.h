#pragma once

#include "vantelcore_export.h"

#include <spawn.h>

namespace VantelSDK {

// The signal dispositions and mask a program started by the launcher begins with: a signal the
// launcher was itself started with ignored (nohup) stays ignored, as the user asked for the
// launcher and what it starts; every other signal, those the launcher ignores or handles on its
// own among them, is at its default, and none is blocked. What the process was started with is
// recorded when this library is loaded, before the program installs a handler of its own.
namespace StartSignals {

// Whether signal `number` was ignored when the process started.
VANTELCORE_EXPORT bool ignoredAtStart(int number) noexcept;

// For a child between fork or clone and exec: gives the calling process the dispositions and
// the mask above. System calls alone: async-signal-safe, and out of reach of a sanitizer's
// interceptors, whose state a child that shares the launcher's memory would change.
VANTELCORE_EXPORT void applyInChild() noexcept;

// The same for a posix_spawn start: sets the attributes' default set, an empty mask and their
// flags (other flags set before are kept). posix_spawn cannot ignore a signal: one ignored at
// start is left as the launcher has it, ignored but where the launcher has since caught it (its
// crash handler's fatal signals), and then at its default.
VANTELCORE_EXPORT void applyTo(posix_spawnattr_t *attributes) noexcept;

} // namespace StartSignals

} // namespace VantelSDK
