#!/usr/bin/env bash
# Checks every #include against who may include whom (docs/architecture.md), and that each header stands beside
# its source. The include paths alone cannot keep a system header such as <SDL2/SDL.h> out of a folder, so each
# folder lists what it may reach; the standard headers (a name with neither a dot nor a slash) are open to all.
#   check-includes.sh [ROOT]     prints each include or header that breaks a rule and exits 1 if there is one
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

posix='unistd\.h|sys/.*|dirent\.h|dlfcn\.h|fcntl\.h|malloc\.h|strings\.h'
features='app|ui|net|replies|map|characters|shopscene|production|shopfloor|decoration|quests|social|rewards'

game_angle="cryptopp/.*|curl/.*|jni\.h|msgpack\.hpp|json/.*|pugixml\.hpp|boost/.*|loki/.*|minizip/.*|zlib\.h|android/log\.h|$posix"

# folder; quoted includes it may use; angle-bracket headers beyond the standard ones (extended regular expressions).
# A file answers to every rule whose folder holds it. The toolkit of ui/ stands below the features: it reaches
# the shop and the game's state, and a feature adds what its popups need to ui/'s tables.
rules=(
    "src;($features|engine)/.*;$game_angle"
    "src/ui;(app|ui|net|shopscene|engine)/.*;$game_angle"
    "platform/engine;engine/.*|[^/]*|\.\./[^/]*/[^/]*;GLES/.*|EGL/.*|SDL[_a-z]*\.h|jni\.h|pugixml\.hpp|minizip/.*|zlib\.h|android/log\.h|$posix"
    "platform/host;(cli|jni|play|java|server)/.*|[^/]*;jni\.h|SDL[_a-z]*\.h|GLES/.*|$posix"
    "platform/server;server/.*|[^/]*;json/.*|httplib\.h|msgpack\.hpp|sqlite3\.h|openssl/.*|$posix"
)

broken=0
for rule in "${rules[@]}"; do
    IFS=';' read -r folder quoted angle <<<"$rule"
    while IFS= read -r line; do
        file="${line%%:*}"
        header="${line#*#include }"
        name="${header:1:${#header}-2}"
        case "$header" in
            \"*) [[ "$name" =~ ^($quoted)$ ]] && continue ;;
            \<*) [[ "$name" =~ ^[a-z_0-9]+$ || "$name" =~ ^($angle)$ ]] && continue ;;
        esac
        echo "$file: $folder may not include $header"
        broken=1
    done < <(grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' "$folder" \
        --include='*.cpp' --include='*.h' | sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*/:#include /')
done

# A header stands beside its source: one whose source (the same name, or the name followed by a topic) lies only
# in a sub-folder is out of place.
while IFS= read -r header; do
    dir="${header%/*}" name="$(basename "$header" .h)"
    compgen -G "$dir/$name*.cpp" >/dev/null && continue
    elsewhere=$(find "$dir" -mindepth 2 -name "$name.cpp" -print -quit)
    [[ -n "$elsewhere" ]] || continue
    echo "$header: stands apart from its source ${elsewhere}"
    broken=1
done < <(find src -name '*.h')
exit "$broken"
