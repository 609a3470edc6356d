#!/bin/sh
# Starts the Holvinde program that lies in ../lib/holvinde beside this
# launcher. The program looks up its supplied files, picture libraries, help
# pages and settings file in its own folder, so it runs from there.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/holvinde/@HOLVINDE_LAUNCHED@" "$@"
