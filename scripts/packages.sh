# Sourced by ./play and ./check: the Debian packages they need, and how the missing ones arrive.

game_packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpixman-1-dev librsvg2-dev libpango1.0-dev
  libpugixml-dev nlohmann-json3-dev libcli11-dev libvorbis-dev
  fonts-noto-core fonts-noto-cjk xdg-utils
)
web_packages=(emscripten nodejs python3 librsvg2-bin)
check_packages=(chromium git clang-format libgtest-dev libgmock-dev xvfb xauth xdotool x11-apps jq)

install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed. Kelvane needs the likes of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]})) || return 0
  echo "Installing the Debian packages that Kelvane needs: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
