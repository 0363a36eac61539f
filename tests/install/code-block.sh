# Sourced by the tests of this folder.

# code_block PAGE HEADING [LANGUAGE]: the first block of code under the heading, such as
# "## Building and installing", in that language or in any.
code_block() {
  awk -v heading="$2" -v fence="\`\`\`${3:-}" '
    !inside && /^#/ { section = ($0 == heading) }
    section && !done && index($0, fence) == 1 && $0 != "```" { inside = 1; next }
    inside && $0 == "```" { inside = 0; done = 1 }
    inside { print }' "$1"
}
