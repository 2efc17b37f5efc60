#!/bin/sh
# Orbit Runtime 1.0, the redistributable that Pocket Orbit's North American build installs: it
# records every run, with its arguments, in orbit-runtime.log beside itself.
printf 'Orbit Runtime 1.0 installed (arguments: %s)\n' "$*" >> "$(dirname "$0")/orbit-runtime.log"
