#!/usr/bin/env bash
# The pictures beside the built program are build outputs of their sources: the copy in the build
# folder equals its source, and the build graph rebuilds it when the source changes (no relink
# needed). Usage: pictures_current.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=${1:?usage: pictures_current.sh SOURCE_DIR BUILD_DIR}
build_dir=${2:?usage: pictures_current.sh SOURCE_DIR BUILD_DIR}
status=0
for picture in VeveraVodi.jpg mathematikquendal-100px.jpg; do
    source=$source_dir/resources/$picture copy=$build_dir/resources/$picture
    if ! cmp -s "$source" "$copy"; then
        echo "FAILED: $copy differs from its source"; status=1
    fi
    # The copy's own rule, with the source as its input. (Read whole first: grep -q would close the
    # pipe early and fail the query under pipefail.)
    rule=$(ninja -C "$build_dir" -t query "resources/$picture" 2>&1)
    if ! grep -qF "$source" <<<"$rule"; then
        echo "FAILED: resources/$picture is not built from $source"; status=1
    fi
done
[ $status -eq 0 ] && echo "pictures: current, and rebuilt from their sources"
exit $status
