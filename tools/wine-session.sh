# Sourced by the scripts: a private Wine session for the Windows programs and their tests.
#   wine_session_start <prefix-dir> <cards-dir>   boots the prefix once, starts a display
#                                                 and a persistent wineserver; the prefix's
#                                                 Desktop is a folder of its own, not $HOME
#   wine_session_stop                             ends both again
# With WINE_SESSION_KEEP_DISPLAY=1 and DISPLAY set, the session uses that display (the user's
# screen) instead of starting its own Xvfb.
# With WINE_SESSION_DPI=<dpi> (120, 144, 192, ...) the display runs at that scale: LogPixels in
# the prefix (give such a session a prefix of its own) and a 2560 x 1600 screen.
# The session exports WINEPREFIX, WINEDEBUG, DISPLAY and ZENTARO_CARD_DRIVES (the removable
# drive letters whose folders lie in <cards-dir>). Wine's output always goes to files:
# its helper processes keep any pipe they inherit open.

WINE64=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine64.sh
WINESERVER=/usr/lib/wine/wineserver64
[[ -x $WINESERVER ]] || WINESERVER=/usr/lib/wine/wineserver
ZENTARO_CARD_LETTERS=(r s)
_wine_xvfb_pid=""

_wine_start_display() {
  # A private 1024 x 768 screen, so tests neither take the user's pointer nor depend on
  # the size of the user's screen.
  local n
  for n in $(seq 91 140); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 "$(_wine_screen_size)x24" -nolisten tcp >"$WINEPREFIX.xvfb.log" 2>&1 &
    _wine_xvfb_pid=$!
    local i
    for i in $(seq 1 100); do
      # Another session may have started a server on the same number a moment earlier: the
      # display is ours only when the lock names our server.
      if [[ -e /tmp/.X11-unix/X$n && $(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock") == "$_wine_xvfb_pid" ]]; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$_wine_xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$_wine_xvfb_pid" 2>/dev/null
    wait "$_wine_xvfb_pid" 2>/dev/null
    _wine_xvfb_pid=""
  done
  echo "wine-session: could not start Xvfb" >&2
  return 1
}

_wine_dpi() { echo "${WINE_SESSION_DPI:-96}"; }

# A scaled display needs room for the scaled windows (the main window is 1360 high at 200 %).
_wine_screen_size() { [[ $(_wine_dpi) == 96 ]] && echo 1024x768 || echo 2560x1600; }

_wine_registry_text() {
  local letter
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    printf '"돋움"="NanumGothic"\r\n"굴림"="NanumGothic"\r\n"MS 셸 대화 상자"="NanumGothic"\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Wine\\Drives]\r\n'
    for letter in "${ZENTARO_CARD_LETTERS[@]}"; do printf '"%s:"="floppy"\r\n' "$letter"; done
    printf '\r\n'
    # Without a window manager, Wine waits two seconds for every hidden managed window.
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"\r\n\r\n'
    if [[ $(_wine_dpi) != 96 ]]; then
      printf '[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%08x\r\n\r\n' "$(_wine_dpi)"
    fi
  }
}

# Applies the registry settings when they differ from what the prefix holds.
_wine_apply_registry() {
  local reg="$WINEPREFIX/zentaro.reg" text
  text=$(_wine_registry_text)
  [[ -f $reg.txt && $(cat "$reg.txt") == "$text" ]] && return 0
  printf '%s' "$text" | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
  "$WINESERVER" -p >/dev/null 2>&1 </dev/null
  "$WINE64" regedit /S "$(winepath_of "$reg")" >"$WINEPREFIX.regedit.log" 2>&1 </dev/null
  # Registry drive types are read when the server starts: restart it.
  "$WINESERVER" -k >/dev/null 2>&1 </dev/null
  "$WINESERVER" -w >/dev/null 2>&1 </dev/null
  printf '%s' "$text" >"$reg.txt"
}

# Wine's Tahoma (Debian's fonts-wine), which "MS Shell Dlg" stands for, where Wine finds it:
# the prefix's Fonts folder (Debian's Wine does not look in /usr/share/wine/fonts). Without it
# Wine draws "MS Shell Dlg" with DejaVu Sans, whose dialog base units are 7 x 13 against
# Tahoma's 6 x 13 on Windows, so dialogs and their controls come out wider than on Windows.
_wine_install_fonts() {
  local font
  for font in tahoma.ttf tahomabd.ttf; do
    [[ -f /usr/share/wine/fonts/$font ]] || continue
    cp -u /usr/share/wine/fonts/$font "$WINEPREFIX/drive_c/windows/Fonts/$font"
  done
}

# A new prefix's Desktop, Documents, ... are links to $HOME: a program copying to the Desktop
# (the starter) would write into the home folder. The session's prefix gets folders of its own.
_wine_own_user_folders() {
  local link
  for link in "$WINEPREFIX"/drive_c/users/*/*; do
    [[ -L $link ]] || continue
    rm -f "$link"
    mkdir -p "$link"
  done
}

winepath_of() { echo "Z:${1//\//\\}"; }

wine_session_start() {
  export WINEPREFIX=$(realpath -m "$1")
  local cards=$(realpath -m "$2")
  export WINEDEBUG=-all
  # No Mono or Gecko installers on first boot.
  export WINEDLLOVERRIDES="mscoree=;mshtml="
  mkdir -p "$WINEPREFIX" "$cards"
  if [[ ${WINE_SESSION_KEEP_DISPLAY:-} == 1 && -n ${DISPLAY:-} ]]; then
    :
  else
    _wine_start_display || return 1
  fi

  if [[ ! -f $WINEPREFIX/.zentaro-booted ]]; then
    echo "wine-session: booting a new prefix in $WINEPREFIX"
    "$WINESERVER" -p >/dev/null 2>&1 </dev/null
    "$WINE64" wineboot -i >"$WINEPREFIX.boot.log" 2>&1 </dev/null
    "$WINESERVER" -k >/dev/null 2>&1 </dev/null
    "$WINESERVER" -w >/dev/null 2>&1 </dev/null
    touch "$WINEPREFIX/.zentaro-booted"
  fi
  _wine_apply_registry
  _wine_install_fonts
  _wine_own_user_folders

  local letter drives=""
  for letter in "${ZENTARO_CARD_LETTERS[@]}"; do
    mkdir -p "$cards/$letter"
    ln -sfn "$cards/$letter" "$WINEPREFIX/dosdevices/$letter:"
    drives+="${letter^^}"
  done
  export ZENTARO_CARD_DRIVES=$drives
  export ZENTARO_CARDS_DIR=$cards

  "$WINESERVER" -p >/dev/null 2>&1 </dev/null
  # The first program start brings up Wine's services; do it here, not inside a timed test.
  "$WINE64" cmd /c exit >"$WINEPREFIX.warmup.log" 2>&1 </dev/null
}

wine_session_stop() {
  [[ -n ${WINEPREFIX:-} ]] && "$WINESERVER" -k >/dev/null 2>&1 </dev/null
  if [[ -n $_wine_xvfb_pid ]]; then
    kill "$_wine_xvfb_pid" 2>/dev/null
    wait "$_wine_xvfb_pid" 2>/dev/null
    _wine_xvfb_pid=""
  fi
  return 0
}
