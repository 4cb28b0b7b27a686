#!/bin/sh
# Starts Moxaline for the player who runs it. The game keeps its settings and champion tables
# beside its program, and an installed program lies in a read-only system folder: so each player
# gets a program folder of their own, $XDG_DATA_HOME/moxaline (~/.local/share/moxaline by
# default). The champion tables and the settings file that the folder lacks are copied into it
# from the package's templates (the player's own files are never replaced), and the game starts
# in it. Moxaline.conf stays the installation's: the game reads it where it is installed, with the
# administrator's /etc/moxaline/Moxaline.conf over it, so an upgrade or a changed address reaches
# every player at their next start.
set -eu

here=$(dirname "$(readlink -f "$0")")
prefix=$(dirname "$here")
templates="$prefix/share/moxaline"
program="$prefix/libexec/moxaline/Moxaline"

data=${XDG_DATA_HOME:-}
case "$data" in
  /*) ;;
  *) data="${HOME:?HOME is not set}/.local/share" ;; # a relative or empty XDG_DATA_HOME is ignored
esac
folder="$data/moxaline"
mkdir -p "$folder"

for template in "$templates"/*; do
  name=$(basename "$template")
  if [ "$name" != Moxaline.conf ] && [ ! -e "$folder/$name" ]; then
    # Whole or not at all: a start cut short never leaves half a champion table behind.
    cp "$template" "$folder/.$name.new"
    chmod u+w "$folder/.$name.new"
    mv "$folder/.$name.new" "$folder/$name"
  fi
done

cd "$folder"
exec "$program"
