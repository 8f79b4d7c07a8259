#!/usr/bin/env bash
# Fails if a folder of src/ includes one that is listed after it, or if any but the engine includes an I/O library.
set -euo pipefail
cd "$(dirname "$0")/../src"

mapfile -t folders < <(sed -n 's/^add_subdirectory(\(.*\))$/\1/p' CMakeLists.txt)
status=0
for index in "${!folders[@]}"; do
    for later in "${folders[@]:index+1}"; do
        grep -rn "#include \"$later/" "${folders[index]}" && status=1
    done
done
grep -rnE '#include <(SDL|sqlite3|curl/|zip\.h|boost/(asio|beast)|box2d/)' "${folders[@]:1}" && status=1
exit $status
