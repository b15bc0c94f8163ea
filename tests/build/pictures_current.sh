#!/usr/bin/env bash
# The pictures beside the built program are build outputs of their sources: the copy in the build
# folder equals its source, and once the source changes the build makes the copy again, whatever the
# generator. Usage: pictures_current.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=${1:?usage: pictures_current.sh SOURCE_DIR BUILD_DIR}
build_dir=${2:?usage: pictures_current.sh SOURCE_DIR BUILD_DIR}
status=0
for picture in VeveraVodi.jpg mathematikquendal-100px.jpg; do
    source=$source_dir/resources/$picture copy=$build_dir/resources/$picture
    if ! cmp -s "$source" "$copy"; then
        echo "FAILED: $copy differs from its source"; status=1
    fi
    # A stale copy and a source changed since (its time only, the bytes stay): only a rule with the
    # source as its input makes the copy again.
    printf 'stale' >"$copy"
    touch -d '2000-01-01' "$copy"
    touch "$source"
done
cmake --build "$build_dir" --target tessa_resources >/dev/null || { echo "FAILED: build"; exit 1; }
for picture in VeveraVodi.jpg mathematikquendal-100px.jpg; do
    if ! cmp -s "$source_dir/resources/$picture" "$build_dir/resources/$picture"; then
        echo "FAILED: resources/$picture is not rebuilt from its source"; status=1
    fi
done
[ $status -eq 0 ] && echo "pictures: current, and rebuilt from their sources"
exit $status
