#!/bin/sh
# Runs a compile through the compiler cache given first, except the making of a precompiled header: a
# precompiled header keeps the paths of the headers it was made from, so one made in another clone
# would include that clone's files. It is made afresh in each clone.
cache="$1"
shift
for argument in "$@"; do
  case "$argument" in
    *.gch) exec "$@" ;;
  esac
done
exec "$cache" "$@"
