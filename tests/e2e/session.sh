# Runs the program as a user would: a private X server, the simulated servo on a pseudo-terminal
# linked as COM1 in a program folder of its own, and helpers to point, click, type, capture the
# window and read its pixels. Sourced (bash) by the end-to-end test and by scripts/screenshot.
#
# Every wait is a poll bounded by E2E_TIMEOUT seconds, so a program that hangs or never shows a
# window ends the run with a message instead of stalling it. A repaint after a pointer move takes
# milliseconds: pixel checks give up after E2E_PIXEL_TIMEOUT, so a run with many wrong pictures
# still ends well within the test's time limit.

E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_PIXEL_TIMEOUT=${E2E_PIXEL_TIMEOUT:-5}
E2E_MAIN_TITLE='^Servo Setting V3\.0$'

# Window geometry of the main window (client area, pixels).
E2E_PICTURE_X=321 # the picture area: 250 x 150 at 321,41
E2E_PICTURE_Y=41
declare -A E2E_ROW_TOP=([Speed]=15 [PulseStretch]=40 [Damping]=65 [DeadBandWidth]=90
    [Punch]=115 [ProtectionTimer]=140 [Limit]=165)
# The left edges of the radio buttons of each row, on the row's panel (all stand at top 4 of the
# row); the stepper rows have "<<<" at 120 and ">>>" at 200, and their edit boxes keep their own
# colour.
declare -A E2E_ROW_RADIOS=([Speed]="120 184 248" [PulseStretch]="120 184 248"
    [Damping]="120 184" [DeadBandWidth]="120 152 184 216 248")
E2E_ROWS=(Speed PulseStretch Damping DeadBandWidth Punch ProtectionTimer Limit)
# Command buttons: centre points.
E2E_READ="188 266"
E2E_PROGRAM="72 266"
E2E_ERASE="263 266"
E2E_PORT_LIST="430 250"

E2E_PIDS=()

e2e_log() {
    printf '[%7.2fs] %s\n' "$(e2e_elapsed)" "$*"
}

e2e_elapsed() {
    local now=${EPOCHREALTIME/./}
    printf '%d.%02d' $(((now - E2E_T0) / 1000000)) $((((now - E2E_T0) / 10000) % 100))
}

# Makes the run's folder; E2E_ARTIFACTS (optional) receives captures and logs of failures.
e2e_init() {
    E2E_T0=${EPOCHREALTIME/./}
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/dravin-e2e.XXXXXX") || return 1
    mkdir -p "$E2E_DIR/prog" "$E2E_DIR/home" "$E2E_DIR/runtime"
    chmod 700 "$E2E_DIR/runtime"
    trap e2e_cleanup EXIT
}

# Stops what this run started, newest first, by process id only. With E2E_KEEP set the run's
# folder stays for a look afterwards.
e2e_cleanup() {
    local i pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill -0 "$pid" 2>/dev/null || continue
        kill -TERM "$pid" 2>/dev/null
        for _ in $(seq 30); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    E2E_PIDS=()
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_DIR"
}

# Polls "$@" every 0.1 s until it succeeds; false after `seconds`.
e2e_poll() {
    local seconds=$1
    shift
    local deadline=$((${EPOCHREALTIME/./} + seconds * 1000000))
    until "$@"; do
        ((${EPOCHREALTIME/./} < deadline)) || return 1
        sleep 0.1
    done
}

# e2e_missing_tools TOOL:PACKAGE...: names each tool not installed with its Debian package;
# status 1 when one is missing.
e2e_missing_tools() {
    local tool package missing=0
    for tool in "$@"; do
        package=${tool#*:}
        tool=${tool%%:*}
        if ! command -v "$tool" >/dev/null; then
            echo "missing $tool: install the Debian package $package" >&2
            missing=1
        fi
    done
    return $missing
}

# The tools the run needs besides Xvfb.
e2e_check_tools() {
    e2e_missing_tools xdotool:xdotool xwd:x11-apps convert:imagemagick
}

# Starts Xvfb on a free display and exports DISPLAY. Status 2 when no X server can be had.
e2e_start_x() {
    if ! command -v Xvfb >/dev/null; then
        echo "Xvfb is not installed (Debian package xvfb)" >&2
        return 2
    fi
    local numberFile=$E2E_DIR/display
    : >"$numberFile"
    # -displayfd picks a free display itself and writes its number once the server is ready.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$numberFile" \
        >"$E2E_DIR/xvfb.log" 2>&1 &
    local pid=$!
    E2E_PIDS+=("$pid")
    e2e_poll 15 e2e_x_ready "$numberFile" "$pid"
    if ! [ -s "$numberFile" ]; then
        echo "Xvfb did not start:" >&2
        cat "$E2E_DIR/xvfb.log" >&2
        return 2
    fi
    export DISPLAY=:$(head -n1 "$numberFile")
    unset WAYLAND_DISPLAY XAUTHORITY
    if ! e2e_poll 5 xdotool getmouselocation >/dev/null 2>&1; then
        echo "the X server on $DISPLAY does not answer:" >&2
        cat "$E2E_DIR/xvfb.log" >&2
        return 2
    fi
    e2e_log "X server on $DISPLAY"
}

e2e_x_ready() {
    [ -s "$1" ] || e2e_not_running "$2"
}

# Starts servo-sim with its console on a FIFO and links its line as $2 (a path).
e2e_start_sim() {
    local sim=$1 link=$2
    mkfifo "$E2E_DIR/sim.in"
    "$sim" --verbose --link "$link" <"$E2E_DIR/sim.in" >"$E2E_DIR/sim.out" 2>"$E2E_DIR/sim.err" &
    E2E_PIDS+=("$!")
    # Read-write, so that opening never waits for the other end.
    exec {E2E_SIM_FD}<>"$E2E_DIR/sim.in"
    if ! e2e_poll "$E2E_TIMEOUT" test -s "$E2E_DIR/sim.out"; then
        echo "servo-sim printed no line path:" >&2
        cat "$E2E_DIR/sim.err" >&2
        return 1
    fi
    E2E_SIM_TTY=$(head -n1 "$E2E_DIR/sim.out")
    e2e_log "servo-sim on $E2E_SIM_TTY, linked as $link"
}

# The console's answers so far (the first line is the line's path; "rx" lines are traffic).
e2e_sim_replies() {
    tail -n +2 "$E2E_DIR/sim.out" | grep -v '^rx ' || true
}

# Runs one console command and prints its answer.
e2e_sim() {
    local before
    before=$(e2e_sim_replies | wc -l)
    printf '%s\n' "$*" >&"$E2E_SIM_FD"
    if ! e2e_poll "$E2E_TIMEOUT" e2e_sim_replied "$before"; then
        echo "servo-sim did not answer: $*" >&2
        return 1
    fi
    e2e_sim_replies | tail -n1
}

e2e_sim_replied() {
    (($(e2e_sim_replies | wc -l) > $1))
}

# A mark in the simulator's output; e2e_sim_rx_since tells what the device received after it.
e2e_sim_mark() {
    wc -l <"$E2E_DIR/sim.out"
}

e2e_sim_rx_since() {
    tail -n +$(($1 + 1)) "$E2E_DIR/sim.out" | sed -n 's/^rx //p' | tr '\n' ' ' | sed 's/ *$//'
}

# The eight lines of a set-up file, CR LF each, for a setting as e2e_block takes it.
setup_lines() {
    local ps sp pu db da pt step
    read -r ps sp pu db da pt step <<<"$1"
    printf '%s\r\n' "$ps" "$sp" "$pu" "$db" "$da" "$pt" $((1700 + 10 * step)) $((1300 - 10 * step))
}

# The 12-byte parameter block of a setting "PulseStretch Speed Punch DeadBandWidth Damping
# ProtectionTimer LimitStep" as the servo holds it: the mode byte ($1), the six levels, 0, and
# the two Limit end points high byte first.
e2e_block() {
    local mode=$1 ps sp pu db da pt step
    read -r ps sp pu db da pt step <<<"$2"
    local upper=$((1700 + 10 * step)) lower=$((1300 - 10 * step))
    printf '%02X %02X %02X %02X %02X %02X %02X 00 %02X %02X %02X %02X' "$mode" "$ps" "$sp" "$pu" \
        "$db" "$da" "$pt" $((upper / 256)) $((upper % 256)) $((lower / 256)) $((lower % 256))
}

# Copies the program into the run's program folder and starts it there; the settings file and
# the COMn links live beside it. E2E_PLATFORM names Qt's platform plugin (xcb unless set).
e2e_start_program() {
    local program=$1
    [ -x "$E2E_DIR/prog/dravin" ] || cp "$program" "$E2E_DIR/prog/dravin"
    # An empty platform theme gives Qt's own file dialogs, which take a typed path.
    env -C "$E2E_DIR/prog" HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/home/.config" \
        XDG_RUNTIME_DIR="$E2E_DIR/runtime" QT_QPA_PLATFORM="${E2E_PLATFORM:-xcb}" \
        QT_QPA_PLATFORMTHEME= ./dravin >>"$E2E_DIR/dravin.log" 2>&1 &
    E2E_APP_PID=$!
    E2E_PIDS+=("$E2E_APP_PID")
    e2e_log "program started (pid $E2E_APP_PID)"
}

# Waits until the program has ended by itself; its exit status in E2E_APP_STATUS.
e2e_wait_program_end() {
    if ! e2e_poll "$E2E_TIMEOUT" e2e_not_running "$E2E_APP_PID"; then
        return 1
    fi
    wait "$E2E_APP_PID"
    E2E_APP_STATUS=$?
}

e2e_not_running() {
    ! kill -0 "$1" 2>/dev/null
}

# Prints the id of the first visible window whose name matches the regex, waiting for it.
e2e_wait_window() {
    local id
    id=$(timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null |
        head -n1)
    [ -n "$id" ] && echo "$id"
}

# Visible windows matching the regex, now.
e2e_windows() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

e2e_window_name() {
    xdotool getwindowname "$1" 2>/dev/null
}

e2e_title_is() {
    [[ $(e2e_window_name "$1") =~ $2 ]]
}

# Waits until the window has the X input focus (a dialog takes it when it opens).
e2e_wait_focus() {
    e2e_poll "$E2E_TIMEOUT" e2e_focus_is "$1"
}

e2e_focus_is() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# No window manager runs here, so nobody hands the main window the input focus when it shows or
# when a dialog over it closes; do it as a window manager would. Without it the window stays
# inactive: keys still reach it, but it draws no focus marks.
e2e_activate() {
    timeout "$E2E_TIMEOUT" xdotool windowfocus --sync "$E2E_WIN" 2>/dev/null
}

# Windows of the program besides the main window, such as an open drop-down list.
e2e_popup_open() {
    xdotool search --onlyvisible --class dravin 2>/dev/null | grep -qvx "$E2E_WIN"
}

# Pointer and keyboard, relative to the main window E2E_WIN.
e2e_point() {
    xdotool mousemove --window "$E2E_WIN" "$1" "$2"
}

e2e_click() {
    xdotool mousemove --window "$E2E_WIN" "$1" "$2" click 1
}

e2e_keys() {
    xdotool key --delay 40 "$@"
}

e2e_type() {
    xdotool type --delay 20 "$1"
}

# Points at the label of a parameter row.
e2e_point_row() {
    e2e_point 21 $((E2E_ROW_TOP[$1] + 11))
}

e2e_capture() {
    xwd -silent -id "$E2E_WIN" >"$1.part" 2>/dev/null && mv "$1.part" "$1"
}

e2e_png() {
    convert "xwd:$1" "$2"
}

# Colour names for readable failures.
e2e_colour_name() {
    case $1 in
    000000) echo black ;;
    FFFFFF) echo white ;;
    00FF00) echo lime ;;
    FFFF00) echo yellow ;;
    FF0000) echo red ;;
    808080) echo gray ;;
    C0C0C0) echo silver ;;
    A6CAF0) echo "sky blue" ;;
    *) echo "$1" ;;
    esac
}

# Checks the pixels of a capture. Each item is "x,y=RRGGBB" (must be) or "x,y!RRGGBB" (must not
# be), optionally followed by ":what". Prints one line per mismatch.
e2e_mismatches() {
    local file=$1
    shift
    local item format="" points=()
    for item; do
        points+=("${item%%[=!]*}")
        format+="%[hex:p{${item%%[=!]*}}] "
    done
    local colours
    read -r -a colours < <(convert "xwd:$file" -format "$format" info: 2>/dev/null)
    local i expect want op what got
    for i in "${!points[@]}"; do
        expect=${1#*[=!]}
        op=${1:${#points[i]}:1}
        want=${expect%%:*}
        what=${expect#"$want"}
        what=${what#:}
        got=${colours[i]:-none}
        got=${got:0:6}
        shift
        if [ "$op" = "=" ] && [ "$got" != "$want" ]; then
            echo "  ${what:-pixel} at ${points[i]}: expected $(e2e_colour_name "$want"), got $(e2e_colour_name "$got")"
        elif [ "$op" = "!" ] && [ "$got" = "$want" ]; then
            echo "  ${what:-pixel} at ${points[i]}: expected anything but $(e2e_colour_name "$want")"
        fi
    done
}

# Polls captures of the main window until every item holds (see e2e_mismatches). On time-out
# prints what was expected and saves the last capture as <E2E_ARTIFACTS>/<step>.png.
e2e_expect_pixels() {
    local step=$1
    shift
    local capture=$E2E_DIR/capture.xwd
    E2E_MISMATCHES=""
    local deadline=$((${EPOCHREALTIME/./} + E2E_PIXEL_TIMEOUT * 1000000))
    while :; do
        if e2e_capture "$capture"; then
            E2E_MISMATCHES=$(e2e_mismatches "$capture" "$@")
            [ -z "$E2E_MISMATCHES" ] && return 0
        else
            E2E_MISMATCHES="  the window could not be captured"
        fi
        ((${EPOCHREALTIME/./} < deadline)) || break
        sleep 0.1
    done
    e2e_save_capture "$step"
    return 1
}

# Keeps the last capture for a failed step.
e2e_save_capture() {
    [ -n "${E2E_ARTIFACTS:-}" ] || return 0
    mkdir -p "$E2E_ARTIFACTS"
    e2e_capture "$E2E_DIR/capture.xwd" &&
        e2e_png "$E2E_DIR/capture.xwd" "$E2E_ARTIFACTS/$1.png" &&
        echo "  capture saved: $E2E_ARTIFACTS/$1.png"
}

# Items for a point of the picture area, given in the picture's own coordinates.
e2e_pic() {
    echo "$((E2E_PICTURE_X + $1)),$((E2E_PICTURE_Y + $2))=$3:$4"
}

# The level colour of a value: lime, yellow or red by the diagram's bands.
e2e_level() {
    local value=$1 lime=$2 yellow=$3
    if ((value <= lime)); then
        echo 00FF00
    elif ((value <= yellow)); then
        echo FFFF00
    else
        echo FF0000
    fi
}

# What the picture area must show for a row and a value: the diagram's frame and guide lines,
# and its value-dependent part at points inside segments, away from ends and crossings (a
# width-2 stroke lights the row or column of its coordinate). ProtectionTimer has no diagram:
# the default picture, one silver pixel on the window's sky blue.
e2e_diagram_items() {
    local row=$1 v=$2 level
    if [ "$row" = ProtectionTimer ] || [ "$row" = none ]; then
        e2e_pic 0 0 C0C0C0 "default picture's pixel"
        e2e_pic 125 75 A6CAF0 "empty picture area"
        e2e_pic 5 75 A6CAF0 "empty picture area"
        return
    fi
    e2e_pic 2 2 000000 "background"
    e2e_pic 247 147 000000 "background"
    e2e_pic 5 75 FFFFFF "frame"
    e2e_pic 244 75 FFFFFF "frame"
    e2e_pic 60 5 FFFFFF "frame"
    e2e_pic 60 144 FFFFFF "frame"
    case $row in
    PulseStretch)
        level=$(e2e_level "$v" 1 2)
        e2e_pic 125 60 808080 "centre guide"
        e2e_pic 12 40 FFFFFF "white lead"
        e2e_pic 40 100 000000 "nothing below the slope"
        case $v in
        1) e2e_pic 65 80 "$level" "slope of value 1" ;;
        2) e2e_pic 80 80 "$level" "slope of value 2" ;;
        3) e2e_pic 95 80 "$level" "slope of value 3" ;;
        esac
        ;;
    Speed)
        level=$(e2e_level "$v" 1 2)
        e2e_pic 125 60 808080 "centre guide"
        e2e_pic 110 130 FFFFFF "white bottom"
        e2e_pic 100 110 "$level" "knee"
        case $v in
        1) e2e_pic 40 100 "$level" "run of value 1" ;;
        2) e2e_pic 30 70 "$level" "run of value 2" ;;
        3) e2e_pic 15 40 "$level" "run of value 3" ;;
        esac
        ;;
    Punch) # values 3 to 10: the vertical run at x 110 reaches y 116
        level=$(e2e_level "$v" 3 7)
        e2e_pic 125 60 808080 "centre guide"
        e2e_pic 12 40 FFFFFF "white lead"
        e2e_pic 33 40 "$level" "coloured flat"
        e2e_pic 110 116 "$level" "coloured rise"
        e2e_pic 110 130 FFFFFF "white bottom"
        ;;
    DeadBandWidth)
        level=$(e2e_level "$v" 2 3)
        e2e_pic 125 60 808080 "centre guide"
        e2e_pic 50 60 FFFFFF "white slope"
        e2e_pic $((130 - 10 * v)) $((140 - 5 * v)) "$level" "side of the gap"
        ;;
    Damping)
        e2e_pic 40 40 808080 "upper level guide"
        e2e_pic 45 100 FFFFFF "white rise"
        e2e_pic 200 40 FFFFFF "white level"
        case $v in
        1)
            e2e_pic 95 50 00FF00 "lime step"
            e2e_pic 130 34 00FF00 "curve above the level"
            ;;
        2)
            e2e_pic 131 42 FF0000 "red curve"
            e2e_pic 130 34 000000 "nothing above the level"
            ;;
        esac
        ;;
    Limit)
        e2e_pic 60 60 808080 "outline"
        e2e_pic 110 70 000000 "inside the cross"
        e2e_pic 169 70 "$(e2e_level "$v" 15 34)" "angle arc"
        ;;
    esac
}

# The row's panel is lime when highlighted, and no other row's is.
e2e_panel_items() {
    local row r
    row=$1
    for r in "${E2E_ROWS[@]}"; do
        if [ "$r" = "$row" ]; then
            echo "4,$((E2E_ROW_TOP[$r] + 2))=00FF00:$r row"
        else
            echo "4,$((E2E_ROW_TOP[$r] + 2))!00FF00:$r row"
        fi
    done
}

# The buttons of a highlighted row take its colour too: the top left corner of each radio button,
# outside its round mark and clear of the focus frame drawn around its caption after Tab, and
# the face of each stepper button between its edges and its focus line; a stepper button at its
# bound is disabled and shows a button face instead. $2 is the row's value.
e2e_button_items() {
    local row=$1 v=${2:-} left y low high
    y=$((E2E_ROW_TOP[$row] + 4))
    case $row in
    Punch | ProtectionTimer) low=1 high=10 ;;
    Limit) low=0 high=50 ;;
    *)
        for left in ${E2E_ROW_RADIOS[$row]}; do
            echo "$((1 + left)),$y=00FF00:$row radio button at $left"
        done
        return
        ;;
    esac
    e2e_stepper_item "<<<" $((1 + 120 + 3)),$((y + 3)) $((v == low))
    e2e_stepper_item ">>>" $((1 + 200 + 3)),$((y + 3)) $((v == high))
}

e2e_stepper_item() {
    if (($3)); then
        echo "$2!00FF00:disabled $1 button"
    else
        echo "$2=00FF00:$1 button"
    fi
}

# Ends a run: status 1, with its logs kept (the script's keep_logs), when any of its `failures`
# checks failed.
e2e_finish() {
    e2e_log "done"
    if ((failures > 0)); then
        keep_logs
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed"
}
