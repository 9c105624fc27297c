#!/usr/bin/env bash
# Train 2601's whole road, played in the real window by the player's clicks and shown in pictures:
# offered by Hutnice and accepted, reported departed, run along line B into the station (entrance
# signal S cleared by writing its cell), its arrival reported to Hutnice, offered to Viktorín and
# agreed, departed (what the platform's departure writes, written as cells), and its arrival at
# Viktorín reported and acknowledged.
#
#   tools/viewshot/examples/train_2601.sh [OUTPUT_DIRECTORY] [VIEWSHOT]
#
# Run from anywhere; the game reads the repository's data directory. The pictures go into
# OUTPUT_DIRECTORY (default: the current directory).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../.." && pwd)
out=$(mkdir -p "${1:-.}" && cd "${1:-.}" && pwd)
viewshot=${2:-$repo/build/default/tools/viewshot/viewshot}

# Points on a 1024 x 768 screen: the kinds list with the office desk slid to the telephone, and
# the diagnostics window.
nabidka="705 348"
odhlaska="705 386"
simulace="420 184"  # the diagnostics window's tab "Simulace", with the line sections
close="816 158"     # the diagnostics window's close button
lit="until A1.Blikac.interval=501 1000"  # the blinker's phase that lights a ringing key's lamp

cd "$repo/data"
"$viewshot" \
  click A0.B1 key Enter key Enter key Enter advance 3000 \
  move A0.F4 click A0.F4 move A0.H9 click A0.H9 advance 1000 \
  key Right key Right key Right \
  set A1.Rychlost=64 until "A1.ZpravaB=Nabídka vlaku 2601" $lit shot "$out/01-offer-rings.png" \
  click A6.E1 click A6.F1 shot "$out/02-offer-answered.png" \
  click A6.I4 click A6.F1 \
  set A1.Rychlost=64 until "A1.ZpravaB=Oznámení odjezdu 2601" \
  click A6.F1 shot "$out/03-departure-notice.png" click A6.I6 click A6.F1 \
  set A1.Rychlost=64 until A1.TratB1=2601 advance 5000 \
  show A1 click $simulace shot "$out/04-line-B-diagnostics.png" click $close show A6 \
  until A1.StavVlakB1=61 set A1.C06=Volno \
  until A1.TimerVlakBOd.on=1 show A8 key F7 advance 3000 shot "$out/05-St2-entering.png" \
  until A2.I1.color=255,0,255 show A5 advance 500 shot "$out/06-platform-arrived.png" show A6 \
  click A6.F1 click A6.E2 until A6.G1=Hutnice. 60000 \
  click $odhlaska click A6.H2 click A6.G5 shot "$out/07-arrival-reported.png" click A6.F1 \
  click A6.F2 click A6.I5 click A6.E2 until A6.G1=Viktorín. 60000 \
  click $nabidka click A6.H2 click A6.G5 shot "$out/08-agreed-with-Viktorin.png" click A6.F2 \
  until A2.I5.color=0,255,255 \
  set "A1.C25=40 a volno" set A8.NavF.left=509 set A6.OdjF.visible=1 \
  set A2.I5.color=0,255,0 set A1.VlakCDo=0 set A1.StavVlakC=-1 set A1.KolejVlakCDo=3 \
  set A1.TimerVlakCDo.interval=1000 set A1.TimerVlakCDo.on=1 \
  show A5 advance 8000 shot "$out/09-departing.png" \
  show A8 until A1.StavVlakC=-2 600000 advance 12000 shot "$out/10-St2-leaving.png" show A6 \
  set A1.Rychlost=64 until "A1.ZpravaC=Telefonická odhláška 2601" $lit \
  click A6.F2 shot "$out/11-arrival-at-Viktorin.png" \
  click A6.I6 click A6.F2 advance 500 shot "$out/12-report-acknowledged.png" \
  show A1 click $simulace shot "$out/13-sections-free.png" click $close \
  show A2 shot "$out/14-timetable-row-cleared.png"
