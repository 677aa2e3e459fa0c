# Fetching Debian source packages through apt, for the C libraries the cross builds compile
# themselves; sourced by scripts/c-libraries.sh, the recipe of vcl/win32/deps.sh and
# vcl/web/deps.sh.
# The sources come through apt, verified by it as every package is, from deb-src entries made
# from the machine's own Debian sources, in a private list inside the caller's folder: the
# machine's apt configuration is left as it is.

# Makes the private list in FOLDER/apt and reads it. Sets apt_options for fetch_source.
#   prepare_source_lists FOLDER LOG_NAME
prepare_source_lists() {
  local folder=$1 who=$2
  local apt_dir=$folder/apt
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/cache"
  local sources=$apt_dir/sources/tavelo-deb-src.sources
  : >"$sources"
  : >"$apt_dir/sources/tavelo-deb-src.list"
  # deb822 files: every stanza whose Types name deb, with Types made deb-src.
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ {
           gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file" >>"$sources"
  done
  # one-line lists: each "deb" line as "deb-src".
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$apt_dir/sources/tavelo-deb-src.list"
  done
  # The package caches too are the list's own: in the machine's /var/cache/apt they would be
  # rebuilt from this list, and two lanes reading their lists at once would race on the file.
  apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources"
               -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
               -o Dir::Cache::Archives="$apt_dir/archives" -o APT::Sandbox::User=root -q)

  echo "$who: reading the source package lists"
  apt-get "${apt_options[@]}" update >"$folder/apt-update.log" 2>&1 || {
    cat "$folder/apt-update.log" >&2
    echo "$who: apt-get update failed (log above)" >&2
    exit 1
  }
}

# Fetches and unpacks one source package into FOLDER/src/NAME-VERSION; prints that folder.
#   fetch_source FOLDER LOG_NAME NAME
fetch_source() {
  local folder=$1 who=$2 name=$3
  mkdir -p "$folder/src"
  (cd "$folder/src" && apt-get "${apt_options[@]}" source "$name" >"$folder/apt-source-$name.log" 2>&1) || {
    cat "$folder/apt-source-$name.log" >&2
    echo "$who: apt-get source $name failed (log above)" >&2
    exit 1
  }
  find "$folder/src" -maxdepth 1 -mindepth 1 -type d -name "$name-*" | sort | tail -n 1
}
