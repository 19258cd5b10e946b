# Drives the real game in a real window. Source it with the build directory in $build: it starts the calling
# script again under a display of its own.
if [[ -z ${QUORVEL_OWN_DISPLAY:-} ]]; then
    QUORVEL_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24 -noreset' "$0" "$@"
fi
export SDL_AUDIODRIVER=dummy
scratch=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

# On the canvas: from the middle of the 1080 x 1920 screen, y up.
accept_button="214 -425"
start_button="0 -815"
buy_smash_button="-258 -51"
close_manual_button="0 -715"
pouch="0 -384"
pulled_pouch="0 -920"
# With this seed, the first thing that a gnome falling straight down meets is worth coins.
seed=1

fail() {
    cat "$scratch/log" >&2
    echo "$0: $1" >&2
    exit 1
}

# await WHAT CONDITION [GESTURE]. A slow frame or a save can swallow any one gesture, so it is repeated.
await() {
    local deadline=$((SECONDS + 180))
    until eval "$2"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before $1"
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        eval "${3:-}"
        sleep 0.2
    done
}

# logged TEXT [TIMES]
logged() { (($(grep -c "$1" "$scratch/log") >= ${2:-1})); }
stored() { sqlite3 -cmd '.timeout 10000' "$scratch/data/backend.db" "SELECT document ->> '$1' FROM players"; }

point_at() { xdotool mousemove --window "$window" $(((540 + $1) / 2)) $(((960 - $2) / 2)); }
tap() { point_at $1 && xdotool click 1; }
pull() { point_at $pouch && xdotool mousedown 1 sleep 0.1 && point_at $pulled_pouch && xdotool sleep 0.5 mouseup 1; }

# start_game [OPTION...]
start_game() {
    : >"$scratch/log"
    "$build/quorvel" --data-dir "$scratch/data" --seed $seed --verbose "$@" 2>"$scratch/log" &
    game=$!
    await "its window" 'window=$(xdotool search --onlyvisible --name "^Quorvel$")'
    await "the start-up save" 'logged "Transaction ended"'
}

# stop_game [COMMAND_WHILE_IT_QUITS]
stop_game() {
    kill -TERM "$game"
    eval "${1:-}"
    timeout 60 tail --pid="$game" --sleep-interval=0.1 --follow /dev/null >/dev/null || fail "the game ignored SIGTERM"
    wait "$game" || fail "the game answered SIGTERM with status $?"
    game=
}

# From a new player's first screen to the end of a run. All but the first gesture are on the middle line,
# so repeating them never steers.
play_first_run() {
    await "consent" 'grep -qs accepted "$scratch/data/preferences.json"' 'tap "$accept_button"'
    await "the end of the run" 'logged "Game Over Save"' 'tap "$start_button"; tap "$close_manual_button"; pull'
}

# Prints the game's content with some keys changed, and without the offers that would interrupt a run.
content_with() {
    sqlite3 :memory: "SELECT json_patch(json_patch(CAST(readfile('$build/assets/content.json') AS TEXT), '$1'),
        '{\"Rewarded_Revive\": [], \"Rewarded_Triple\": [], \"Rewarded_WithoutEnemies\": [], \"Inter\": []}')"
}
