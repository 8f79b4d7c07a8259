#!/usr/bin/env bash
# Fails if a folder of src/ includes one that is listed after it or that its link line does not reach, or if any but
# the engine includes an I/O library or one of the libraries that the engine links privately.
set -euo pipefail
cd "$(dirname "$0")/../src"

mapfile -t folders < <(sed -n 's/^add_subdirectory(\(.*\))$/\1/p' CMakeLists.txt)
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]'
status=0
declare -A reach
for index in "${!folders[@]}"; do
    folder=${folders[index]}
    for later in "${folders[@]:index+1}"; do
        grep -rnE "$include$later/" "$folder" && status=1
    done
    # The folders that its library links, and all that those reach.
    reach[$folder]=" $folder "
    for linked in $(sed -n "s/^bubblewick_library($folder \(.*\))$/\1/p" "$folder/CMakeLists.txt"); do
        reach[$folder]+=${reach[$linked]:-}
    done
    for earlier in "${folders[@]:0:index}"; do
        [[ ${reach[$folder]} == *" $earlier "* ]] && continue
        grep -rnE "$include$earlier/" "$folder" | sed "s/\$/   ($folder does not link $earlier)/" && status=1
    done
done
engine_only='SDL|sqlite3|curl/|zip\.h|boost/(asio|beast)|box2d/|google/protobuf/|nettle/|elfutils/|pugixml|nlohmann/'
engine_only+='|fstream>|cstdio>|stdio\.h|unistd\.h|fcntl\.h|sys/|netinet/|arpa/|netdb\.h'
grep -rnE "$include($engine_only)" "${folders[@]:1}" && status=1
exit $status
