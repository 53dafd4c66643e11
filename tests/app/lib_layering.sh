#!/bin/sh
# The lib modules sit under the screens and start-up: nothing in src/app/lib includes a file
# of src/app/main or src/app/scenes. Prints every include that does, and fails on one.
lib=${1:?usage: lib_layering.sh SRC_APP_LIB_DIR}
found=$(grep -rnE '#include +"(main|scenes)/' "$lib")
if [ -n "$found" ]; then
  echo "lib/ reaches up into the screens:"
  echo "$found"
  exit 1
fi
echo "lib/ includes nothing above it"
