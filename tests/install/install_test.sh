#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs it as the user nobody would: from a folder
# nobody may not write, with a home of its own. Ended by SIGTERM during its start-up box, it must
# save its settings in the user folder (never beside the program) and end within seconds with
# status 0. Then builds the Debian package, looks at what it holds and depends on, and checks it
# with lintian and the software centre's validators.
#   install_test.sh <source folder> <build folder> [yes|no: make and check the package]
set -uo pipefail
src=$1
build=$2
package=${3:-yes}
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "skipped: running as another user needs root"; exit 77; }
command -v setpriv >/dev/null || { echo "skipped: setpriv is missing"; exit 77; }

work=$(mktemp -d)
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT
pid=
chmod 755 "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for f in bin/dravin bin/dravin-cli bin/dravin-servo-sim share/man/man1/dravin-cli.1.gz \
    share/man/de/man1/dravin-cli.1.gz share/man/zh_TW/man1/dravin.1.gz \
    share/applications/dravin.desktop \
    share/icons/hicolor/scalable/apps/dravin.svg share/bash-completion/completions/dravin-cli \
    share/doc/dravin/copyright share/doc/dravin/changelog.gz share/metainfo/*.metainfo.xml \
    share/doc/dravin/wiring.md share/doc/dravin/wiring.svg share/doc/dravin/protocol.md \
    share/dravin/translations/dravin_de.qm share/dravin/translations/dravin_zh_TW.qm; do
    compgen -G "$prefix/$f" >/dev/null || fail "$f not installed"
done
# Installed under another name, the simulator names itself by it.
"$prefix/bin/dravin-servo-sim" --help | head -1 | grep -q "^usage: dravin-servo-sim " ||
    fail "dravin-servo-sim --help does not name it"
"$prefix/bin/dravin-servo-sim" --version | grep -qx "dravin-servo-sim 1.0" ||
    fail "dravin-servo-sim --version"

# Help and version answer without a display.
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; "$prefix/bin/dravin" --version) | grep -qx "dravin 1.0" ||
    fail "dravin --version"
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; "$prefix/bin/dravin" --help) | grep -q -- "--trace" ||
    fail "dravin --help"
# The installed programs find their catalogs wherever the prefix: the build's pseudo-language
# put beside the installed ones, their help is in it.
if [ -f "$build/app/translations/dravin_xx.qm" ]; then
    cp "$build/app/translations/dravin_xx.qm" "$prefix/share/dravin/translations/"
    for program in dravin dravin-cli; do
        (unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; LANG=C.UTF-8 LANGUAGE=xx \
            "$prefix/bin/$program" --help) | grep -q "^\[Ûšåĝé: " ||
            fail "the installed $program does not find its catalogs"
    done
    rm "$prefix/share/dravin/translations/dravin_xx.qm"
fi

home=$work/home
mkdir -p "$home/run" && chown -R 65534:65534 "$home" && chmod 700 "$home/run"
# A clean environment; in a sanitizer build the toolkit's known leaks would fail the exit status,
# and its suppression list may lie where nobody cannot read it: leaks are the other tests' job.
nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups
    env -i HOME="$home" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen PATH=/usr/bin:/bin
    ASAN_OPTIONS=detect_leaks=0)
as_nobody() { "${nobody[@]}" "$@"; }
# Started straight, not through a function: the pid must be the program's own (setpriv and env
# exec it).
"${nobody[@]}" "$prefix/bin/dravin" 2>/dev/null &
pid=$!
# Wait until it catches SIGTERM (bit 15 of SigCgt), then a little into its start-up box.
for _ in $(seq 200); do
    mask=$(sed -n 's/^SigCgt:\s*//p' /proc/$pid/status 2>/dev/null)
    [ -n "$mask" ] && (( (16#$mask >> 14) & 1 )) && break
    sleep 0.05
done
sleep 0.3
kill -TERM $pid
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the installed program did not end within 5 s of SIGTERM"
wait $pid
status=$?
pid=
[ $status -eq 0 ] || fail "exit status $status"
ini=$home/.config/dravin/Pelgra.ini
[ -f "$ini" ] || fail "no settings in the user folder"
[ "$(od -An -c "$ini" | tr -d ' \n')" = '1\r\n1\r\n5\r\n1\r\n1\r\n5\r\n2000\r\n1000\r\n1\r\n' ] ||
    fail "settings: $(od -c "$ini")"
[ -e "$prefix/bin/Pelgra.ini" ] && fail "a settings file in the program folder"

# A port link made for the user lands beside the settings, and COM1 names it.
as_nobody "$prefix/bin/dravin-cli" ports --bind COM1 /dev/null >/dev/null || fail "ports --bind"
[ "$(readlink "$home/.config/dravin/COM1")" = /dev/null ] || fail "no COM1 link in the user folder"
as_nobody "$prefix/bin/dravin-cli" ports | grep -q "^COM1  $home/.config/dravin/COM1 " ||
    fail "COM1 does not name the user's link"
as_nobody "$prefix/bin/dravin-cli" ports --unbind COM1 >/dev/null || fail "ports --unbind"
[ -e "$home/.config/dravin/COM1" ] && fail "COM1 link left after --unbind"

if [ "$package" != yes ]; then
    echo "installed and run; the package is checked in the build without sanitizers"
    exit 0
fi

# The Debian package: its files and what it depends on.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null) || fail "cpack"
deb=$(ls "$work"/dravin_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package made"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/dravin ./usr/bin/dravin-cli ./usr/share/applications/dravin.desktop \
    ./usr/share/icons/hicolor/scalable/apps/dravin.svg ./usr/share/dravin/translations/dravin_ja.qm \
    ./usr/share/bash-completion/completions/dravin-cli; do
    grep -q " $f\$" <<<"$contents" || fail "$f not in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6core6 libqt6widgets6 libqt6gui6 libc6 qt6-qpa-plugins; do
    grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done
# Qt's Wayland plugin, for the window on a Wayland session.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qw "qt6-wayland" <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"
# Qt's own texts in the user's language, and a font for Japanese and Chinese.
for r in qt6-translations-l10n fonts-noto-cjk; do
    grep -qw "$r" <<<"$recommends" || fail "Recommends lacks $r: $recommends"
done
# Checked as a Debian maintainer and a software centre would.
bash "$src/packaging/check-package" "$deb"
case $? in
0) ;;
77) echo "skipped: a package checker is missing (scripts/install-deps installs it)"; exit 77 ;;
*) fail "the package does not pass its checks" ;;
esac
echo "installed and packaged: $depends"
