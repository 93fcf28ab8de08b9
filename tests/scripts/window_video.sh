#!/usr/bin/env bash
# The video button in the real window under a virtual display: a tap through SDL's event queue plays the
# advert over the game; watched to the end it leaves the reward time and a running bonus in the save,
# and a second tap while the bonus runs plays nothing. The content is the shipped one with the tutorial
# read through (the button waits for it) and a one-second advert, so frames, not seconds, bound the run.
set -euo pipefail
. "$2/tests/scripts/xvfb.bash"
window_test "$1" "$2"

cp -r "$src/content" "$work/content"
sed -i 's/{name: TutorialStep, type: Int, value: 0}/{name: TutorialStep, type: Int, value: 31}/' "$work/content/scenes/system.yaml"
sed -i 's/^advertSeconds: .*/advertSeconds: 1/' "$work/content/services.yaml"
grep -q 'TutorialStep, type: Int, value: 31' "$work/content/scenes/system.yaml" || fail "the tutorial step was not set"
grep -q '^advertSeconds: 1$' "$work/content/services.yaml" || fail "the advert length was not set"
run=(--content-dir "$work/content" --save-dir "$work/save")

# The reward time and the bonus flag as the save holds them ("none" before any reward).
state() {
  "$bin" save show --save-dir "$work/save" | python3 -c "
import json, sys
save = json.load(sys.stdin)
bonus = next(p['OnContents'] for p in save['ObjectList'] if p['Name'] == 'TVbonus')
print(save.get('TVrewardTime') or 'none', bonus)"
}

"$bin" --verbose --headless --frames 30 "${run[@]}" >/dev/null 2>"$work/log" || fail "first start"
read -r reward bonus <<<"$(state)"
[ "$reward" = none ] && [ "$bonus" = False ] || fail "a reward before any video: $reward $bonus"

# The window keeps to the display's rate (60 a second here), so 240 frames are about 4 s: the tap and the
# one-second advert fit with room to spare.
env LD_PRELOAD="$preload" "$bin" --verbose --frames 240 --tap main:/UI/Video "${run[@]}" 2>"$work/log" >/dev/null ||
  fail "the window run failed"
grep -q "scripted tap on main:/UI/Video at ([0-9]*, [0-9]*) lands on /UI/Video" "$work/log" || fail "the button was never tapped"
grep -q "広告の表示成功" "$work/log" || fail "the advert did not play to its end"
read -r reward bonus <<<"$(state)"
[ "$reward" != none ] && [ "$bonus" = True ] || fail "no bonus after a watched video: $reward $bonus"

# Within the bonus the button is locked: a tap plays nothing and the reward stays as it was.
env LD_PRELOAD="$preload" "$bin" --verbose --frames 60 --tap main:/UI/Video "${run[@]}" 2>"$work/log" >/dev/null ||
  fail "the second window run failed"
grep -q "scripted tap on main:/UI/Video at" "$work/log" || fail "the locked button was not drawn where a tap reaches it"
! grep -q "の広告が開始\|広告の表示成功" "$work/log" || fail "a locked button played an advert"
read -r again bonus <<<"$(state)"
[ "$again" = "$reward" ] && [ "$bonus" = True ] || fail "the reward changed: $reward -> $again, bonus $bonus"
echo "window: a video watched to the end started the bonus; the locked button played no second one"
