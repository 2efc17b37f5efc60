#!/bin/sh
# Orbit Voice 1.0, the redistributable that the update to Pocket Orbit's North American build 61
# adds: it records every run, with its arguments, in orbit-voice.log beside itself.
printf 'Orbit Voice 1.0 installed (arguments: %s)\n' "$*" >> "$(dirname "$0")/orbit-voice.log"
