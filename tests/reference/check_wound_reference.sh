#!/usr/bin/env bash
# The committed reference table of the coil as wound is what its script makes from its coils:
# anyone can run the script and get the same figures the unit tests compare with.
set -euo pipefail
here=$(dirname "$0")
table=$1
diff <(grep -v '^#' "$table") <(python3 "$here/wound_reference.py" --table "$here/wound_coils.txt")
