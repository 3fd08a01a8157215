#!/usr/bin/env bash
# Makes the game's wave files from nothing but sox and espeak-ng: the twelve cues the game plays
# from its folder, and the default sound and beep built into the program.
#
#   bash tools/make_sounds.sh [output-folder]     (default: resources/sounds)
#
# The output is the same byte for byte on every run: sox runs repeatable (-R, fixed seeds for its
# noise) and without dither (-D), the clappers' timing comes from our own seeded generator below,
# and sox writes no dates into a wave file. Every file is mono 16-bit PCM at 22050 Hz, brought to
# the same loudness and followed by 0.3 s of silence, because Qt's QSoundEffect cuts off the end
# of a short sound.
set -euo pipefail

for program in sox espeak-ng; do
    if ! command -v "$program" >/dev/null; then
        echo "make_sounds.sh needs $program (Debian package: $program)" >&2
        exit 1
    fi
done

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=${1:-$source_dir/resources/sounds}
mkdir -p "$output/builtin"
output=$(cd "$output" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

export LC_ALL=C
rate=22050
# Synthesised at twice the rate, so that the harmonics of the square and sawtooth notes above the
# output's range are filtered out instead of folding back as off-key whistles.
synth_rate=44100
# Loudness of every sound's audible part (RMS, dBFS) and the ceiling of its peaks.
target_rms_db=-18
peak_ceiling_db=-1
trailing_silence=0.3

# Intermediate files stay in 32-bit float so that nothing is rounded before the end.
sx() { sox -V2 -R -D "$@"; }
raw=(-r "$synth_rate" -c 1 -e floating-point -b 32)

# tone FILE SECONDS WAVE FREQUENCY [EFFECTS...]: one synthesised note.
tone() {
    local file=$1 seconds=$2 wave=$3 frequency=$4
    shift 4
    sx -n "${raw[@]}" "$file" synth "$seconds" "$wave" "$frequency" vol 0.5 "$@"
}

# bell FILE SECONDS FREQUENCY: a struck bell, three inharmonic partials dying away.
bell() {
    local file=$1 seconds=$2 frequency=$3 third
    third=$(awk -v s="$seconds" 'BEGIN { printf "%.3f", s / 3 }')
    tone b1.wav "$seconds" sine "$frequency" fade q 0.003 "$seconds" "$seconds"
    tone b2.wav "$seconds" sine "$(awk -v f="$frequency" 'BEGIN { printf "%.2f", f * 2.76 }')" \
        fade q 0.002 "$seconds" "$seconds" vol 0.4
    tone b3.wav "$seconds" sine "$(awk -v f="$frequency" 'BEGIN { printf "%.2f", f * 5.40 }')" \
        fade q 0.001 "$third" "$third" vol 0.15
    sx -m -v 0.6 b1.wav -v 0.25 b2.wav -v 0.1 b3.wav "${raw[@]}" "$file"
}

# brass FILE SECONDS FREQUENCY: a bright, slightly buzzy horn note.
brass() {
    local file=$1 seconds=$2 frequency=$3
    tone "$file" "$seconds" sawtooth "$frequency" lowpass 2400 lowpass 3200 \
        fade t 0.02 "$seconds" 0.08
}

# at FILE OFFSET: FILE delayed by OFFSET seconds, so that mixing places it in time.
at() {
    sx "$1" "${raw[@]}" "at_$2_$1" pad "$2"
    echo "at_$2_$1"
}

# mix OUT FILE...: the files played together.
mix() {
    local out=$1
    shift
    if [ $# -eq 1 ]; then
        cp "$1" "$out"
    else
        sx -m "$@" "${raw[@]}" "$out"
    fi
}

# say FILE PITCH SPEED WORDS: spoken praise in a bright voice, without the silence around it.
say() {
    local file=$1 pitch=$2 speed=$3 words=$4
    espeak-ng -v en-us+f3 -p "$pitch" -s "$speed" -z -w spoken.wav "$words"
    sx spoken.wav "${raw[@]}" "$file" vol 0.5 highpass 80 \
        silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse
}

# finish FILE NAME: the audible part brought to the common loudness (or as near as its peaks allow
# under the ceiling, so that nothing is clipped or squashed), the trailing silence added, written as
# 16-bit PCM.
finish() {
    local file=$1 name=$2 gain
    # What is left of a fade or an echo below -70 dB is silence already.
    sx "$file" "${raw[@]}" audible.wav reverse silence 1 0.002 -70d reverse
    gain=$(sox -V1 audible.wav -n stats 2>&1 | awk -v t="$target_rms_db" -v c="$peak_ceiling_db" '
        /^Pk lev dB/ { peak = $4 }
        /^RMS lev dB/ { rms = $4 }
        END { g = t - rms; if (peak + g > c) g = c - peak; printf "%.2f", g }')
    sx audible.wav -r "$rate" -c 1 -e signed-integer -b 16 "$name" gain "$gain" \
        pad 0 "$trailing_silence"
}

# Our own pseudo-random numbers (the clappers' timing), the same in every shell and on every
# machine: a linear congruential generator with a fixed seed.
seed=20240611
next_random() { # next_random LIMIT: sets `random_value` to 0 .. LIMIT-1
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    random_value=$(((seed / 65536) % $1))
}
seconds_of() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# pop.wav: a bubble popping out of the flask, a quick rising blip with a tiny click on top.
tone blip.wav 0.07 sine 320-1500 fade q 0.002 0.07 0.06
tone click.wav 0.006 whitenoise 0 highpass 3000 fade q 0 0.006 0.005 vol 0.3
mix pop_raw.wav blip.wav click.wav
finish pop_raw.wav "$output/pop.wav"

# tada.wav: ta-da, a short chord and then a longer, higher one.
for note in C5:523.25 E5:659.26 G5:783.99; do
    brass "ta_${note%%:*}.wav" 0.13 "${note#*:}"
done
for note in C5:523.25 E5:659.26 G5:783.99 C6:1046.50; do
    brass "da_${note%%:*}.wav" 0.75 "${note#*:}"
done
mix ta.wav ta_C5.wav ta_E5.wav ta_G5.wav
mix da_chord.wav da_C5.wav da_E5.wav da_G5.wav da_C6.wav
sx da_chord.wav "${raw[@]}" da.wav tremolo 6 15 fade t 0 0.75 0.45
mix tada_raw.wav ta.wav "$(at da.wav 0.17)"
finish tada_raw.wav "$output/tada.wav"

# cheer.wav: a crowd cheering, several children shouting over a rising and falling roar.
say yay1.wav 90 140 "yaaay!"
say yay2.wav 75 160 "hooray!"
say yay3.wav 99 130 "woo hoo!"
say yay4.wav 60 150 "yay!"
sx -n "${raw[@]}" roar.wav synth 2.3 pinknoise bandpass 900 1.2q \
    fade h 0.5 2.3 1.2 tremolo 5 20
mix cheer_mix.wav roar.wav "$(at yay1.wav 0.05)" "$(at yay2.wav 0.35)" "$(at yay3.wav 0.6)" \
    "$(at yay4.wav 1.0)"
sx cheer_mix.wav "${raw[@]}" cheer_raw.wav reverb 35 50 60 fade t 0 2.3 0.6
finish cheer_raw.wav "$output/cheer.wav"

# good.wav, yes2.wav, greatjob.wav, excellent.wav: spoken praise.
say good_raw.wav 70 150 "Good!"
finish good_raw.wav "$output/good.wav"
say yes_raw.wav 75 150 "Yes!"
finish yes_raw.wav "$output/yes2.wav"
say great_raw.wav 70 150 "Great job!"
finish great_raw.wav "$output/greatjob.wav"
say excellent_raw.wav 72 145 "Excellent!"
finish excellent_raw.wav "$output/excellent.wav"

# Musica.wav: the click cue, three quick plucked notes going up.
tone m1.wav 0.16 pluck 1318.51 fade q 0 0.16 0.12
tone m2.wav 0.16 pluck 1567.98 fade q 0 0.16 0.12
tone m3.wav 0.22 pluck 2093.00 fade q 0 0.22 0.18
mix musica_raw.wav m1.wav "$(at m2.wav 0.06)" "$(at m3.wav 0.12)"
finish musica_raw.wav "$output/Musica.wav"

# correct.wav: a bright two-note chime.
bell chime1.wav 0.6 783.99
bell chime2.wav 0.8 1318.51
mix correct_raw.wav chime1.wav "$(at chime2.wav 0.14)"
finish correct_raw.wav "$output/correct.wav"

# m_error.wav: a soft buzzer, two falling notes ("uh-oh"), never harsh.
tone buzz1.wav 0.17 square 196 lowpass 900 tremolo 28 30 fade t 0.01 0.17 0.03
tone buzz2.wav 0.3 square 147 lowpass 800 tremolo 24 30 fade t 0.01 0.3 0.12
mix error_raw.wav buzz1.wav "$(at buzz2.wav 0.2)"
finish error_raw.wav "$output/m_error.wav"

# ds9sting.wav: a short fanfare for a promotion, three quick notes up to a held chord.
brass f1.wav 0.12 392.00
brass f2.wav 0.12 523.25
brass f3.wav 0.12 659.26
for note in G4:392.00 C5:523.25 E5:659.26 G5:783.99; do
    brass "hold_${note%%:*}.wav" 0.9 "${note#*:}"
done
mix hold.wav hold_G4.wav hold_C5.wav hold_E5.wav hold_G5.wav
sx hold.wav "${raw[@]}" hold_shaped.wav tremolo 5.5 12 fade t 0 0.9 0.5
mix fanfare_raw.wav f1.wav "$(at f2.wav 0.14)" "$(at f3.wav 0.28)" "$(at hold_shaped.wav 0.42)"
sx fanfare_raw.wav "${raw[@]}" fanfare_room.wav reverb 25 50 40
finish fanfare_room.wav "$output/ds9sting.wav"

# 5applaus.wav: applause, a dozen clappers each clapping at their own uneven pace.
clap_seconds_ms=25
for timbre in 0 1 2 3; do
    centre=$((1100 + timbre * 450))
    tone "clap$timbre.wav" 0.025 whitenoise 0 bandpass "$centre" 1.5q \
        fade q 0.001 0.025 0.022
done
clappers=()
for clapper in $(seq 1 12); do
    next_random 4
    timbre=$random_value
    next_random 250
    start_ms=$random_value
    claps=16
    gaps=()
    for ((clap = 1; clap < claps; clap++)); do
        next_random 140
        gaps+=("$(seconds_of $((150 + random_value)))@$(seconds_of $((clap * clap_seconds_ms)))")
    done
    next_random 60
    loudness=$(seconds_of $((940 + random_value)))
    sx "clap$timbre.wav" "${raw[@]}" "clapper$clapper.wav" repeat $((claps - 1)) \
        pad "${gaps[@]}" pad "$(seconds_of "$start_ms")" vol "$loudness"
    clappers+=("clapper$clapper.wav")
done
sx -n "${raw[@]}" hall.wav synth 3.6 pinknoise bandpass 1800 1q vol 0.25
mix applause_mix.wav hall.wav "${clappers[@]}"
sx applause_mix.wav "${raw[@]}" applause_raw.wav reverb 30 50 50 fade t 0.08 3.4 1.1
finish applause_raw.wav "$output/5applaus.wav"

# builtin/default.wav: what a cue plays when its own file is missing or cannot be played.
bell default1.wav 0.35 880.00
bell default2.wav 0.45 659.26
mix default_raw.wav default1.wav "$(at default2.wav 0.16)"
finish default_raw.wav "$output/builtin/default.wav"

# builtin/beep.wav: the beep, a short plain tone.
tone beep_raw.wav 0.12 sine 988 fade h 0.005 0.12 0.02
finish beep_raw.wav "$output/builtin/beep.wav"
