#!/usr/bin/env bash
# The program as assistive technology meets it: through the accessibility bus (AT-SPI) on a
# private session bus, against the simulated servo, with no pointer, keyboard or pixels.
#   x11      under Xvfb: every control named for what it sets, none twice, the roles, the rows
#            as groups, the diagram described; a Read pressed through AT-SPI and the editors'
#            new values read back through it.
#   wayland  on a headless Weston and no X server at all: the start-up box answered, Read, a
#            value changed, Program, then SIGTERM ends it with status 0 and the settings saved.
#
#   accessibility_test.sh x11|wayland DRAVIN SERVO_SIM [ARTIFACTS_DIR]
#
# Exit status 0 when every check held, 1 when one failed (logs go to ARTIFACTS_DIR), 77 when a
# tool it needs is not installed (named with its Debian package).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
usage="usage: $0 x11|wayland DRAVIN SERVO_SIM [ARTIFACTS_DIR]"
mode=${1:?$usage}
program=${2:?$usage}
servo_sim=${3:?$usage}
artifacts=${4:-}
[[ $mode == x11 || $mode == wayland ]] || { echo "$usage" >&2; exit 2; }
source "$here/session.sh"

# A Python that has the AT-SPI bindings; the first python3 on the PATH may be another one.
atspi_python() {
    local python
    for python in python3 /usr/bin/python3; do
        if "$python" -c 'import gi; gi.require_version("Atspi", "2.0")
from gi.repository import Atspi' 2>/dev/null; then
            echo "$python"
            return 0
        fi
    done
    return 1
}

# Names each missing tool with its Debian package.
missing_tools() {
    local missing=0
    local tools=(dbus-run-session:dbus dbus-send:dbus)
    if [ "$mode" = x11 ]; then
        tools+=(Xvfb:xvfb xdotool:xdotool)
    else
        tools+=(weston:weston)
    fi
    e2e_missing_tools "${tools[@]}" || missing=1
    if ! [ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]; then
        echo "missing the accessibility bus (Debian package at-spi2-core)" >&2
        missing=1
    fi
    if ! atspi_python >/dev/null; then
        echo "missing Python's AT-SPI bindings (Debian packages python3-gi gir1.2-atspi-2.0)" >&2
        missing=1
    fi
    if [ "$mode" = wayland ] && ! wayland_plugin_present; then
        echo "missing Qt's Wayland plugin (Debian package qt6-wayland)" >&2
        missing=1
    fi
    return $missing
}

# Qt looks for its platform plugins beside the Qt library the program is linked with.
wayland_plugin_present() {
    local core
    core=$(ldd "$program" 2>/dev/null | sed -n 's/.*libQt6Core\.so[^ ]* => \([^ ]*\).*/\1/p')
    [ -n "$core" ] && compgen -G "$(dirname "$core")/qt6/plugins/platforms/libqwayland*.so" \
        >/dev/null
}

# The rest runs inside a session bus of its own, which ends with it.
if [ -z "${E2E_A11Y_SESSION:-}" ]; then
    if ! missing_tools; then
        echo "SKIPPED: the accessibility test ($mode) needs the tools above"
        exit 77
    fi
    # A runtime folder of its own: the accessibility bus puts its socket there, and two runs
    # side by side must not meet on one bus.
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/dravin-a11y-runtime.XXXXXX") || exit 1
    chmod 700 "$runtime"
    env XDG_RUNTIME_DIR="$runtime" E2E_A11Y_SESSION=1 dbus-run-session -- bash "$0" "$@"
    status=$?
    rm -rf "$runtime"
    exit $status
fi

python=$(atspi_python)
main_title='Servo Setting V3.0'
failures=0

atspi() {
    "$python" "$here/atspi.py" "$E2E_APP_PID" "$@"
}

keep_logs() {
    [ -n "$artifacts" ] || return 0
    rm -rf "$artifacts"
    mkdir -p "$artifacts"
    cp "$E2E_DIR"/{dravin.log,sim.out,sim.err,xvfb.log,weston.log} "$artifacts/" 2>/dev/null
    cp "$E2E_DIR"/prog/Pelgra.ini "$artifacts/" 2>/dev/null
    echo "logs kept in $artifacts"
}

# check STEP COMMAND...: a check that failed; the run goes on.
check() {
    local step=$1
    shift
    "$@" && return 0
    echo "FAIL: $step"
    failures=$((failures + 1))
    return 1
}

# need STEP COMMAND...: a step the rest depends on.
need() {
    check "$@" && return 0
    keep_logs
    echo "aborted after $failures failed check(s)"
    exit 1
}

start_wayland() {
    unset DISPLAY XAUTHORITY
    local socket=dravin-e2e-$$
    XDG_RUNTIME_DIR="$E2E_DIR/runtime" weston --backend=headless-backend.so --socket="$socket" \
        --no-config --idle-time=0 >"$E2E_DIR/weston.log" 2>&1 &
    E2E_PIDS+=("$!")
    if ! e2e_poll "$E2E_TIMEOUT" test -S "$E2E_DIR/runtime/$socket"; then
        echo "weston did not start:" >&2
        cat "$E2E_DIR/weston.log" >&2
        return 1
    fi
    export WAYLAND_DISPLAY=$socket E2E_PLATFORM=wayland
    e2e_log "weston on $socket"
}

# Qt joins the accessibility bus only if it is there when the program starts.
start_accessibility_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null
}

# No window manager runs under Xvfb: give the window the input focus as one would, or no control
# of it can take the focus.
activate_window() {
    E2E_WIN=$(e2e_wait_window "$E2E_MAIN_TITLE") && e2e_activate
}

no_x_display() {
    ! tr '\0' '\n' <"/proc/$E2E_APP_PID/environ" | grep -q '^DISPLAY=' || {
        echo "  the program was given DISPLAY"
        return 1
    }
}

box_says() {
    local texts
    texts=$(atspi texts Information) || return 1
    grep -qx "$1" <<<"$texts" || {
        echo "  the box's texts: $texts"
        return 1
    }
}

sim_holds() {
    [ "$(e2e_sim setting)" = "$1" ]
}

expect_sim_setting() {
    e2e_poll "$E2E_TIMEOUT" sim_holds "$1" || {
        echo "  expected $1"
        echo "  servo holds $(e2e_sim setting)"
        return 1
    }
}

settings_file_holds() {
    local want=$E2E_DIR/expected
    { setup_lines "$1" && printf '%s\r\n' "$2"; } >"$want"
    cmp -s "$E2E_DIR/prog/Pelgra.ini" "$want" || {
        echo "  expected: $(od -An -c "$want" | tr -s ' \n' ' ')"
        echo "  found:    $(od -An -c "$E2E_DIR/prog/Pelgra.ini" 2>&1 | tr -s ' \n' ' ')"
        return 1
    }
}

ended_with() {
    e2e_wait_program_end || {
        echo "  the program did not end"
        return 1
    }
    E2E_APP_PID=
    [ "$E2E_APP_STATUS" = "$1" ] || {
        echo "  exit status $E2E_APP_STATUS"
        return 1
    }
}

# ------------------------------------------------------------------------------------------------

e2e_init || exit 1
if [ "$mode" = x11 ]; then
    need "an X server" e2e_start_x
else
    need "a Wayland compositor" start_wayland
fi
need "the accessibility bus" start_accessibility_bus
prog=$E2E_DIR/prog
need "servo-sim" e2e_start_sim "$servo_sim" "$prog/COM1"

# "PulseStretch Speed Punch DeadBandWidth Damping ProtectionTimer LimitStep"
in_servo="2 3 3 4 2 8 12"
edited="2 3 4 4 2 8 12"
shown_in_servo="PulseStretch=2 Speed=3 Punch=3 DeadBandWidth=4 Damping=2 ProtectionTimer=8 Limit=12"
need "servo-sim's setting" test "$(e2e_sim setting $(e2e_block 0x5A "$in_servo"))" = ok

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_program "$program"
need "the start-up box" atspi window Information
check "the start-up box's text" box_says "COM1 Completion"
need "answering the start-up box" atspi press Information OK
need "the main window" atspi window "$main_title"

if [ "$mode" = x11 ]; then
    need "the window's input focus" activate_window
    check "names, roles and descriptions" atspi check-names "$main_title"
else
    check "no X server for the program" no_x_display
fi

need "Read" atspi press "$main_title" Read
need "the values read" atspi wait-values "$main_title" "$shown_in_servo"

if [ "$mode" = wayland ]; then
    need "one step up" atspi press "$main_title" "Punch, one step up"
    check "the stepped value" atspi wait-values "$main_title" "${shown_in_servo/Punch=3/Punch=4}"
    need "Program" atspi press "$main_title" Program
    check "the servo's setting after Program" expect_sim_setting "$(e2e_block 0x5A "$edited")"
    check "the window back after Program" atspi enabled "$main_title" Program
    kill -TERM "$E2E_APP_PID"
    check "the end by SIGTERM" ended_with 0
    check "the settings saved at the end" settings_file_holds "$edited" 1
fi

e2e_finish
