#!/bin/sh
# sound_check.sh WAV [REPORT]: whether a recorded play is heard and clean.
# Prints the loudness of each second (RMS and peak, dBFS) and the sounds
# the report says were played, then fails when the whole is near silence,
# when too few seconds carry sound, or when the peak comes near full scale,
# where a sound card would clip.
set -eu
wav=$1
report=${2:-}

MIN_RMS=-45       # dBFS over the whole recording
HEARD_LEVEL=-45   # dBFS: a second whose peak passes this carries sound
MIN_HEARD=80      # per cent of the seconds that must carry sound
MAX_PEAK=-0.5     # dBFS

# The peak and RMS levels, in dB, that sox's stats give for a stretch.
levels() {
    sox "$wav" -n remix - "$@" stats 2>&1 | awk '
        /^Pk lev dB/ { peak = $4 }
        /^RMS lev dB/ { rms = $4 }
        END { print peak, rms }'
}

length=$(soxi -D "$wav" 2>/dev/null)
seconds=$(awk -v l="$length" 'BEGIN { print int(l) }')
if [ "$seconds" -lt 5 ]; then
    echo "sound_check: $wav holds $length s, too short to judge" >&2
    exit 1
fi

heard=0
s=0
echo "second    rms dB   peak dB"
while [ "$s" -lt "$seconds" ]; do
    set -- $(levels trim "$s" 1)
    printf '%6d %9s %9s\n' "$s" "$2" "$1"
    if awk -v p="$1" -v h="$HEARD_LEVEL" 'BEGIN { exit !(p != "-inf" && p + 0 > h) }'; then
        heard=$((heard + 1))
    fi
    s=$((s + 1))
done

set -- $(levels)
peak=$1
rms=$2
share=$((heard * 100 / seconds))
echo "whole: $length s, rms $rms dB, peak $peak dB; sound in $heard of $seconds seconds ($share%)"
if [ -n "$report" ]; then
    tr -d '\n' <"$report" | sed -n 's/.*"sounds_played": *{\([^}]*\)}.*/\1/p' | tr -d ' ' | tr ',' '\n' |
        sed "s/^/  played /"; echo
fi

failed=0
if [ "$rms" = "-inf" ] || awk -v r="$rms" -v m="$MIN_RMS" 'BEGIN { exit !(r + 0 < m) }'; then
    echo "sound_check: nearly silent, rms $rms dB under $MIN_RMS dB" >&2
    failed=1
fi
if [ "$share" -lt "$MIN_HEARD" ]; then
    echo "sound_check: sound in only $share% of the seconds, under $MIN_HEARD%" >&2
    failed=1
fi
if awk -v p="$peak" -v m="$MAX_PEAK" 'BEGIN { exit !(p != "-inf" && p + 0 >= m) }'; then
    echo "sound_check: the peak of $peak dB reaches $MAX_PEAK dB: the mix clips or nearly does" >&2
    failed=1
fi
exit $failed
