#!/usr/bin/env bash
# Dependencies point downwards only. Reads the folder graph in cmake/layers.txt (the one CMake links by), refuses a
# table that could form a cycle, and checks that every quoted project include of every source reaches only its own
# folder or a folder its links reach. tests/F/ may use what F may, plus tests/support/; bench/ may use everything.
# Inside one folder of the graph, its first-level subfolders include one another one way round only: the includes of
# files in F/A/ reaching F/B/ make an edge A -> B (files directly in F/ are F/ itself), and a cycle of edges is refused.
# Usage: check-layers.sh [ROOT] (default: this repository).
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"
table=cmake/layers.txt

fail=0
problem() {
  echo "layers: $*" >&2
  fail=1
}

declare -A reach=()  # folder -> " its own name and every folder its links reach "
folders=()
lineno=0
while IFS= read -r line || [ -n "$line" ]; do
  lineno=$((lineno + 1))
  line=${line%%#*}
  [ -z "${line//[[:space:]]/}" ] && continue
  if [[ "$line" != *:* ]]; then
    problem "$table:$lineno: expected 'FOLDER: LINKS...'"
    continue
  fi
  folder=$(echo "${line%%:*}" | tr -d '[:space:]')
  set -f
  deps=(${line#*:})
  set +f
  closure=" $folder "
  for dep in "${deps[@]}"; do
    if [ -z "${reach[$dep]+set}" ]; then
      problem "$table:$lineno: $folder links $dep, which is not on an earlier line (a cycle or an unknown folder)"
      continue
    fi
    for f in ${reach[$dep]}; do
      [[ "$closure" == *" $f "* ]] || closure+="$f "
    done
  done
  if [ -n "${reach[$folder]+set}" ]; then
    problem "$table:$lineno: $folder is listed twice"
    continue
  fi
  reach[$folder]=$closure
  folders+=("$folder")
done <"$table"

# Top-level names that the graph, the tests and the benchmarks may include from.
declare -A project_roots=([tests]=1 [bench]=1)
for f in "${folders[@]}"; do project_roots[${f%%/*}]=1; done

# The graph folder that owns a path (the longest listed folder it lies in, or nothing), into $owned.
owned=""
owner() {
  local path=$1
  owned=""
  for f in "${folders[@]}"; do
    if [[ "$path" == "$f/"* && ${#f} -gt ${#owned} ]]; then owned=$f; fi
  done
}

# Every folder of source holding code must be in the graph.
for top in */; do
  top=${top%/}
  [ -n "${project_roots[$top]+set}" ] && continue
  case $top in build | cmake | content | scripts) continue ;; esac
  if find "$top" -name '*.cpp' -o -name '*.h' | grep -q .; then
    problem "$top/ holds code but is not a folder of $table"
  fi
done
for top in "${!project_roots[@]}"; do
  [ -d "$top" ] || continue
  case $top in tests | bench) continue ;; esac
  if [ -z "${reach[$top]+set}" ]; then
    for sub in "$top"/*/; do
      sub=${sub%/}
      [ -d "$sub" ] || continue
      find "$sub" -name '*.cpp' -o -name '*.h' | grep -q . || continue
      owner "$sub/x"
      [ -n "$owned" ] || problem "$sub/ holds code but is not a folder of $table"
    done
  fi
done

# What a source may include, into $allowed: the folders its own folder reaches, as " a b c ".
allowed_for() {
  local file=$1
  case $file in
    bench/* | tests/fuzz/*) allowed=' *ANY* ' ;;
    tests/support/*) allowed="${reach[framework]:-} tests/support " ;;
    tests/*)
      owner "${file#tests/}"
      if [ -z "$owned" ]; then allowed=' *NONE* '; else allowed="${reach[$owned]} tests/support "; fi
      ;;
    *)
      owner "$file"
      if [ -z "$owned" ]; then allowed=' *NONE* '; else allowed=${reach[$owned]}; fi
      ;;
  esac
}

scan=()
for top in "${!project_roots[@]}"; do [ -d "$top" ] && scan+=("$top"); done
declare -A allowed_cache=()
# The subfolder edges inside each graph folder: "F|A|B" -> the first include that makes it; "F|A" -> " B C ".
declare -A library_of=() sub_edge=() sub_next=() sub_libraries=()
# The first-level subfolder of `path` inside the graph folder `lib`, or "." for a file directly in it, into $sub.
sub=""
subfolder() {
  local rest=${2#"$1"/}
  if [[ "$rest" == */* ]]; then sub=${rest%%/*}; else sub=.; fi
}
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  num=${rest%%:*}
  target=${rest#*:}
  target=${target#*\"}
  target=${target%%\"*}
  [[ "$target" == */* ]] || continue
  [ -n "${project_roots[${target%%/*}]+set}" ] || continue
  case $file in
    tests/* | bench/*) ;;
    *)
      if [ -z "${library_of[$file]+set}" ]; then
        owner "$file"
        library_of[$file]=$owned
      fi
      lib=${library_of[$file]}
      if [ -n "$lib" ] && [[ "$target" == "$lib/"* ]]; then
        owner "$target"
        if [ "$owned" = "$lib" ]; then
          subfolder "$lib" "$file"
          a=$sub
          subfolder "$lib" "$target"
          if [ "$a" != "$sub" ] && [ -z "${sub_edge[$lib|$a|$sub]+set}" ]; then
            sub_edge[$lib|$a|$sub]="$file:$num includes $target"
            sub_next[$lib|$a]+=" $sub"
            sub_libraries[$lib]=1
          fi
        fi
      fi
      ;;
  esac
  if [ -z "${allowed_cache[$file]+set}" ]; then
    allowed_for "$file"
    allowed_cache[$file]=$allowed
  fi
  allowed=${allowed_cache[$file]}
  [[ "$allowed" == *" *ANY* "* ]] && continue
  if [[ "$allowed" == *" *NONE* "* ]]; then
    problem "$file: lies in no folder of $table"
    allowed_cache[$file]=" *ANY* "  # reported once per file
    continue
  fi
  if [[ "$target" == tests/support/* ]]; then
    [[ "$allowed" == *" tests/support "* ]] && continue
    problem "$file:$num: includes $target, a test fixture, outside tests/"
    continue
  fi
  # A test helper of another suite counts as that suite's folder.
  owner "${target#tests/}"
  to=$owned
  if [ -z "$to" ]; then
    problem "$file:$num: includes $target, which lies in no folder of $table"
    continue
  fi
  [[ "$allowed" == *" $to "* ]] && continue
  owner "${file#tests/}"
  problem "$file:$num: includes $target, but $owned does not link $to (see $table)"
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${scan[@]}" || true)

# A depth-first walk of each folder's subfolder edges: an edge back to a subfolder still on the walk closes a cycle,
# reported with the include that makes each of its edges.
sub_name() { if [ "$2" = . ]; then echo "$1/"; else echo "$1/$2"; fi; }
declare -A walked=()
walk=()
visit() {
  local lib=$1 node=$2 next i start chain includes
  walked[$node]=open
  walk+=("$node")
  for next in $(tr ' ' '\n' <<<"${sub_next[$lib|$node]:-}" | sort); do
    if [ "${walked[$next]:-}" = open ]; then
      for i in "${!walk[@]}"; do [ "${walk[$i]}" = "$next" ] && start=$i; done
      chain=$(sub_name "$lib" "$next")
      includes=""
      local from=$next to
      for to in "${walk[@]:start+1}" "$next"; do
        chain+=" -> $(sub_name "$lib" "$to")"
        includes+="; ${sub_edge[$lib|$from|$to]}"
        from=$to
      done
      problem "the subfolders of $lib include one another in a cycle, $chain: ${includes#; }"
    elif [ -z "${walked[$next]:-}" ]; then
      visit "$lib" "$next"
    fi
  done
  walked[$node]=closed
  unset 'walk[-1]'
}
for lib in $(printf '%s\n' "${!sub_libraries[@]}" | sort); do
  walked=()
  walk=()
  for key in $(printf '%s\n' "${!sub_next[@]}" | sort); do
    [ "${key%|*}" = "$lib" ] || continue
    node=${key##*|}
    [ -z "${walked[$node]:-}" ] && visit "$lib" "$node"
  done
done

if [ "$fail" != 0 ]; then
  echo "layer rule broken: see $table for what each folder may use" >&2
  exit 1
fi
