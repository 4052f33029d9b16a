# shellcheck shell=bash
# The files the lint and format commands look at, one per line, from the repository's own
# files (tracked, or new and not ignored). Sourced by scripts/lint and scripts/format.

repository_files() { git ls-files --cached --others --exclude-standard -- "$@" | sort -u; }

# C++ written for this program: the program, its tests, benchmarks and web helpers.
cpp_files() {
  repository_files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
    'web/*.cpp' 'web/*.h' 'tools/*.cpp' 'tools/*.h'
}

# The program's own sources, which clang-tidy reads through a build's compile commands.
program_sources() { repository_files 'src/*.cpp' 'tools/*.cpp'; }

# Every shell script: *.sh, and files without an extension that start with a shell's #!.
shell_scripts() {
  local file
  repository_files | while read -r file; do
    [ -f "$file" ] || continue
    case "${file##*/}" in
      *.sh) echo "$file" ;;
      *.*) ;;
      *) head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b' && echo "$file" ;;
    esac
  done
}
