#!/usr/bin/env bash
# The whole program as a user drives it: a real X server, a real pointer and keyboard, the
# simulated servo on the serial line. Start-up, the guidance panel of every row, Read, the
# editors, Program, Erase, Save, Load, a change of port, Exit, a restart that must find the
# same setting and port, and an end by SIGTERM, SIGINT and SIGHUP that saves a changed setting.
#
#   user_session_test.sh DRAVIN SERVO_SIM [ARTIFACTS_DIR]
#
# Exit status 0 when every check held, 1 when one failed (captures of failed steps go to
# ARTIFACTS_DIR), 77 when no X server could be started.
set -uo pipefail
source "$(dirname "$0")/session.sh"

program=${1:?usage: $0 DRAVIN SERVO_SIM [ARTIFACTS_DIR]}
servo_sim=${2:?usage: $0 DRAVIN SERVO_SIM [ARTIFACTS_DIR]}
E2E_ARTIFACTS=${3:-}
[ -n "$E2E_ARTIFACTS" ] && rm -rf "$E2E_ARTIFACTS"

failures=0

# A check that failed; the run goes on, so that one fault does not hide the others, unless the
# program has ended on its own: then nothing more can be checked.
fail() {
    echo "FAIL: $1"
    [ -n "${2:-}" ] && printf '%s\n' "$2"
    failures=$((failures + 1))
    if [ -n "${E2E_APP_PID:-}" ] && e2e_not_running "$E2E_APP_PID"; then
        wait "$E2E_APP_PID"
        echo "FAIL: the program has ended unexpectedly (exit status $?)"
        E2E_APP_PID=
        abort_run
    fi
}

# A failure after which the session cannot go on.
abort() {
    fail "$@"
    abort_run
}

abort_run() {
    keep_logs
    echo "aborted after $failures failed check(s)"
    exit 1
}

keep_logs() {
    [ -n "$E2E_ARTIFACTS" ] || return 0
    mkdir -p "$E2E_ARTIFACTS"
    cp "$E2E_DIR"/{dravin.log,sim.out,sim.err,xvfb.log} "$E2E_ARTIFACTS/" 2>/dev/null
    cp "$E2E_DIR"/prog/{Pelgra.ini,*.txt} "$E2E_ARTIFACTS/" 2>/dev/null
    echo "logs kept in $E2E_ARTIFACTS"
}

# --- settings: "PulseStretch Speed Punch DeadBandWidth Damping ProtectionTimer LimitStep" ---

# The program frame the host sends: D5, the block, the sum of the block's bytes.
program_frame() {
    local bytes sum=0 b
    bytes=$(e2e_block "$1" "$2")
    for b in $bytes; do
        sum=$(((sum + 16#$b) % 256))
    done
    printf 'D5 %s %02X' "$bytes" "$sum"
}

value_of() { # row setting
    local -a v
    read -r -a v <<<"$2"
    case $1 in
    PulseStretch) echo "${v[0]}" ;;
    Speed) echo "${v[1]}" ;;
    Punch) echo "${v[2]}" ;;
    DeadBandWidth) echo "${v[3]}" ;;
    Damping) echo "${v[4]}" ;;
    ProtectionTimer) echo "${v[5]}" ;;
    Limit) echo "${v[6]}" ;;
    esac
}

# --- what the window shows ---

# The pointer is on a row: that row is highlighted, no other is, and its diagram shows the value.
# The buttons are checked on a capture taken once the panel and the picture are right: all of
# the row's colours are set by the same handler.
expect_row() {
    local step=$1 row=$2 value=$3 items
    mapfile -t items < <(e2e_panel_items "$row"; e2e_diagram_items "$row" "$value")
    if ! e2e_expect_pixels "$step" "${items[@]}"; then
        fail "$step: the $row row with value $value" "$E2E_MISMATCHES"
        return
    fi
    mapfile -t items < <(e2e_button_items "$row" "$value")
    if ! E2E_PIXEL_TIMEOUT=1 e2e_expect_pixels "$step-buttons" "${items[@]}"; then
        fail "$step: the controls of the highlighted $row row are not lime" "$E2E_MISMATCHES"
    fi
}

# Points at every row in turn and checks what it shows for the setting.
expect_rows() {
    local step=$1 setting=$2 row
    for row in "${E2E_ROWS[@]}"; do
        e2e_point_row "$row"
        expect_row "$step-$row" "$row" "$(value_of "$row" "$setting")"
    done
}

# The pointer on the window but on no control: no row highlighted, the default picture.
expect_neutral() {
    local items
    e2e_point 450 12
    mapfile -t items < <(e2e_panel_items none; e2e_diagram_items none 0)
    e2e_expect_pixels "$1" "${items[@]}" || fail "$1: the neutral guidance panel" "$E2E_MISMATCHES"
}

# --- message boxes and commands ---

# Answers the message box whose title matches with Return; aborts when it does not come.
answer_box() {
    local step=$1 title=$2 box
    box=$(e2e_wait_window "$title") || {
        local others
        others=$(for w in $(e2e_windows .); do e2e_window_name "$w"; done)
        abort "$step: no window titled $title appeared" "  visible windows: ${others:-none}"
    }
    e2e_wait_focus "$box" || abort "$step: the message box did not take the keyboard focus"
    e2e_keys Return
    e2e_poll "$E2E_TIMEOUT" no_window "$title" || abort "$step: the message box stayed open"
    [ -z "${E2E_WIN:-}" ] || e2e_activate
}

no_window() {
    [ -z "$(e2e_windows "$1")" ]
}

# A box that should not be there; captured, then dismissed (Escape answers Abort or OK).
unexpected_boxes() {
    local step=$1 w name
    for w in $(e2e_windows '^(Warning|Error|Information|Confirm)'); do
        name=$(e2e_window_name "$w")
        if [ -n "$E2E_ARTIFACTS" ]; then
            mkdir -p "$E2E_ARTIFACTS"
            xwd -silent -id "$w" | convert xwd:- "$E2E_ARTIFACTS/$step-box.png"
        fi
        fail "$step: unexpected message box \"$name\"" "  capture: $E2E_ARTIFACTS/$step-box.png"
        xdotool key Escape
        return 0
    done
    return 1
}

command_done() { # mark, bytes the device must have received
    e2e_title_is "$E2E_WIN" "$E2E_MAIN_TITLE" && [[ $(e2e_sim_rx_since "$1") == *"$2"* ]]
}

box_or_done() {
    [ -n "$(e2e_windows '^(Warning|Error)')" ] || command_done "$@"
}

# Clicks a command button and waits until the device has seen `bytes` and the window is back.
run_command() {
    local step=$1 at=$2 bytes=$3 mark
    mark=$(e2e_sim_mark)
    e2e_click $at
    if ! e2e_poll "$E2E_TIMEOUT" box_or_done "$mark" "$bytes"; then
        fail "$step: the command did not finish" \
            "  expected the device to receive: $bytes
  it received: $(e2e_sim_rx_since "$mark")
  window title: $(e2e_window_name "$E2E_WIN")"
        e2e_save_capture "$step"
        return 1
    fi
    unexpected_boxes "$step" && return 1
    E2E_RX=$(e2e_sim_rx_since "$mark")
}

sim_holds() {
    [ "$(e2e_sim setting)" = "$1" ]
}

expect_sim_setting() {
    local step=$1 want=$2
    e2e_poll "$E2E_TIMEOUT" sim_holds "$want" ||
        fail "$step: the servo's setting" "  expected $want
  servo holds $(e2e_sim setting)"
}

# Gives the keyboard focus to the Erase button by pointing at it (after a command the window was
# disabled, which takes the focus away), then presses Tab `count` times: Load, Save, Exit. A
# focused button shows a dotted focus line 4 pixels inside its border.
tab_from_erase() {
    local step=$1 count=$2
    e2e_point 450 12
    e2e_point $E2E_ERASE
    e2e_expect_pixels "$step-focus" "239,258!A6CAF0:focus line of Erase" ||
        abort "$step: pointing at Erase did not give it the focus" "$E2E_MISMATCHES"
    local i keys=()
    for ((i = 0; i < count; i++)); do keys+=(Tab); done
    e2e_keys "${keys[@]}"
}

# Types a path into the Qt file dialog whose title matches, then Return.
file_dialog() {
    local step=$1 title=$2 path=$3 dialog
    dialog=$(e2e_wait_window "$title") || abort "$step: no dialog titled $title appeared"
    e2e_wait_focus "$dialog" || abort "$step: the dialog did not take the keyboard focus"
    e2e_keys ctrl+a
    e2e_type "$path"
    e2e_keys Return
    e2e_poll "$E2E_TIMEOUT" no_window "$title" || abort "$step: the dialog stayed open"
    e2e_activate
}

# The file holds the setting's eight lines, then the port's line when one is given.
expect_file() {
    local step=$1 file=$2 setting=$3 port=${4:-}
    local want=$E2E_DIR/expected
    setup_lines "$setting" >"$want"
    [ -z "$port" ] || printf '%s\r\n' "$port" >>"$want"
    e2e_poll "$E2E_TIMEOUT" cmp -s "$file" "$want" ||
        fail "$step: $(basename "$file")" "  expected: $(bytes_of "$want")
  found:    $(bytes_of "$file")"
}

bytes_of() {
    od -An -c "$1" 2>&1 | tr -s ' \n' ' '
}

start_program() {
    local step=$1
    e2e_start_program "$program"
    # The port's message box comes before the main window, which waits until it is answered.
    local box
    box=$(e2e_wait_window '^(Information|Warning)') || abort "$step: no start-up message box"
    [[ $(e2e_window_name "$box") == Information* ]] ||
        abort "$step: the port did not open" "  the start-up box is \"$(e2e_window_name "$box")\""
    [ -z "$(e2e_windows "$E2E_MAIN_TITLE")" ] ||
        fail "$step: the main window showed before the start-up box was answered"
    E2E_WIN=
    answer_box "$step" '^Information'
    E2E_WIN=$(e2e_wait_window "$E2E_MAIN_TITLE") || abort "$step: the main window did not show"
    e2e_activate || abort "$step: the main window could not be given the input focus"
    local size
    size=$(xdotool getwindowgeometry "$E2E_WIN" | sed -n 's/.*Geometry: //p')
    [ "$size" = 572x303 ] || fail "$step: the window measures $size, not 572x303"
    e2e_log "$step: main window $E2E_WIN"
}

# Exit: Tab from Erase to Load, Save, Exit and Space; the program must end by itself.
exit_program() {
    local step=$1
    tab_from_erase "$step" 3
    e2e_keys space
    e2e_wait_program_end || abort "$step: the program did not end after Exit"
    E2E_APP_PID=
    [ "$E2E_APP_STATUS" = 0 ] || fail "$step: the program ended with status $E2E_APP_STATUS"
    e2e_log "$step: program ended"
}

# ------------------------------------------------------------------------------------------------

e2e_check_tools || exit 1
e2e_init || exit 1
E2E_KEEP=${E2E_KEEP:-}
e2e_start_x
case $? in
0) ;;
2)
    echo "SKIPPED: no X server could be started for the end-to-end test"
    exit 77
    ;;
*) exit 1 ;;
esac
prog=$E2E_DIR/prog
e2e_start_sim "$servo_sim" "$prog/COM1" || abort "servo-sim did not start"

initial="1 1 5 1 1 5 30" # no settings file: the defaults, Limit step 30
in_servo="2 3 3 4 2 8 12"
edited="2 1 4 4 2 9 40"
factory="1 1 5 1 1 5 30"
loaded="3 2 10 5 1 1 20"

[ "$(e2e_sim setting $(e2e_block 0x5A "$in_servo"))" = ok ] ||
    abort "servo-sim refused the setting"

# First start: COM1 is the simulated servo.
start_program start
expect_rows start "$initial"
expect_neutral start-neutral

# Read fetches the servo's setting into every editor and diagram.
run_command read "$E2E_READ" C5 && e2e_log "read: device received $E2E_RX"
expect_rows read "$in_servo"

# The editors: a radio button, two ">>>" buttons, and a value typed into the Limit box.
e2e_click 128 27 # SpeedButton1
expect_row edit-speed Speed 1
e2e_click 213 127 # PunchInc: 3 -> 4
expect_row edit-punch Punch 4
e2e_click 213 152 # FailSafeInc: 8 -> 9, no diagram
expect_row edit-protection-timer ProtectionTimer 9
e2e_point 173 177 # into the Limit box: pointing at it gives it the focus and highlights the row
e2e_expect_pixels edit-limit-focus "4,167=00FF00:Limit row" ||
    fail "edit-limit: pointing at the Limit box did not highlight its row" "$E2E_MISMATCHES"
e2e_keys ctrl+a
e2e_type 40
e2e_keys Return
expect_row edit-limit Limit 40

# Program stores the edited setting in the servo.
if run_command program "$E2E_PROGRAM" "$(program_frame 0x5A "$edited")"; then
    e2e_log "program: device received $E2E_RX"
fi
expect_sim_setting program "$(e2e_block 0x5A "$edited")"

# Erase: the same frame with mode 00; the servo returns to its factory setting, the window keeps
# the edited values.
if run_command erase "$E2E_ERASE" "$(program_frame 0x00 "$edited")"; then
    e2e_log "erase: device received $E2E_RX"
fi
expect_sim_setting erase "$(e2e_block 0x5A "$factory")"
e2e_point_row Limit
expect_row erase-keeps-values Limit 40

# Save (Tab from Erase: Load, Save) writes the eight lines.
tab_from_erase save 2
e2e_keys space
file_dialog save '^Save As' "$prog/saved.txt"
expect_file save "$prog/saved.txt" "$edited"

# Load (Tab from Erase: Load) a set-up file written here.
setup_lines "$loaded" >"$prog/load-me.txt"
tab_from_erase load 1
e2e_keys space
file_dialog load '^Open' "$prog/load-me.txt"
expect_rows load "$loaded"

# Choose COM3 in the port list (another link to the same servo): one completion box.
ln -s "$E2E_SIM_TTY" "$prog/COM3"
e2e_click $E2E_PORT_LIST
e2e_poll "$E2E_TIMEOUT" e2e_popup_open || abort "port: the port list did not drop down"
e2e_keys Down Down Return
answer_box port '^Information'
# A second box would follow at once if both the close-up and the Return key opened the port.
sleep 0.5
unexpected_boxes port-once
if run_command program-com3 "$E2E_PROGRAM" "$(program_frame 0x5A "$loaded")"; then
    e2e_log "program on COM3: device received $E2E_RX"
fi
expect_sim_setting program-com3 "$(e2e_block 0x5A "$loaded")"

exit_program exit
expect_file settings "$prog/Pelgra.ini" "$loaded" 3

# Restart with COM1 unusable: the settings file must bring back COM3 and the loaded setting.
rm "$prog/COM1"
ln -s /dev/null "$prog/COM1"
[ "$(e2e_sim setting $(e2e_block 0x5A "$factory"))" = ok ] || abort "servo-sim refused the setting"
start_program restart
expect_rows restart "$loaded"
if run_command restart-program "$E2E_PROGRAM" "$(program_frame 0x5A "$loaded")"; then
    e2e_log "program after restart: device received $E2E_RX"
fi
expect_sim_setting restart-program "$(e2e_block 0x5A "$loaded")"
exit_program restart-exit
expect_file restart-settings "$prog/Pelgra.ini" "$loaded" 3

# Ended by each signal with the window shown and a setting changed since the file was written:
# the setting is saved as the close box saves it, and the status is 0.
ended=$loaded
for sig in TERM INT HUP; do
    start_program "signal-$sig"
    read -r e_ps e_sp e_pu e_db e_da e_pt e_step <<<"$ended"
    ended="$e_ps $e_sp $e_pu $e_db $e_da $((e_pt + 1)) $e_step"
    e2e_click 213 152 # FailSafeInc: ProtectionTimer one up
    expect_row "signal-$sig-edit" ProtectionTimer $((e_pt + 1))
    kill -"$sig" "$E2E_APP_PID"
    e2e_wait_program_end || abort "signal-$sig: the program did not end on SIG$sig"
    E2E_APP_PID=
    [ "$E2E_APP_STATUS" = 0 ] || fail "signal-$sig: the program ended with status $E2E_APP_STATUS"
    expect_file "signal-$sig-settings" "$prog/Pelgra.ini" "$ended" 3
done

e2e_finish
