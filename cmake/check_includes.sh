#!/usr/bin/env bash
# Fails if a folder of src/ includes one that is listed after it, or if any but the engine includes an I/O library
# or one of the libraries that the engine links privately.
set -euo pipefail
cd "$(dirname "$0")/../src"

mapfile -t folders < <(sed -n 's/^add_subdirectory(\(.*\))$/\1/p' CMakeLists.txt)
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]'
status=0
for index in "${!folders[@]}"; do
    for later in "${folders[@]:index+1}"; do
        grep -rnE "$include$later/" "${folders[index]}" && status=1
    done
done
engine_only='SDL|sqlite3|curl/|zip\.h|boost/(asio|beast)|box2d/|google/protobuf/|nettle/|elfutils/|pugixml|nlohmann/'
engine_only+='|fstream>|cstdio>|stdio\.h|unistd\.h|fcntl\.h|sys/|netinet/|arpa/|netdb\.h'
grep -rnE "$include($engine_only)" "${folders[@]:1}" && status=1
exit $status
