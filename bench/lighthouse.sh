#!/usr/bin/env bash
# Lighthouse (npm, pinned in bench/web/package-lock.json) on Debian's chromium, in its phone setting
# (a mid-range phone on slow 4G, simulated), on a fresh build of the web folder served as a host would
# serve it (tools/web/serve.py: compressed, cached). Prints the scores, the load's timings and what the
# accessibility, best-practice and SEO checks found wanting. A benchmark, not a test.
# bench/lighthouse.sh [BUILD_DIR]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build}
work=$(mktemp -d)
server=""
trap '[ -z "$server" ] || kill "$server"; rm -rf "$work"' EXIT
[ -x "$src/bench/web/node_modules/.bin/lighthouse" ] || (cd "$src/bench/web" && npm ci --no-audit --no-fund >/dev/null)
HM_WEB_FRAMES=0 bash "$src/tools/web/build_web.sh" "$build/hollowmere" "$src" "$work/web" >/dev/null
port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 "$src/tools/web/serve.py" --port "$port" "$work/web" >"$work/serve.log" 2>&1 &
server=$!
for _ in $(seq 50); do curl -sf "http://127.0.0.1:$port/" >/dev/null && break; sleep 0.1; done
flags="--headless=new --disable-gpu --disable-quic --no-first-run --disable-background-networking --disable-component-update --disable-sync --user-data-dir=$work/profile"
[ "$(id -u)" != 0 ] || flags="$flags --no-sandbox"
CHROME_PATH=/usr/bin/chromium "$src/bench/web/node_modules/.bin/lighthouse" "http://127.0.0.1:$port/?lang=ja" \
  --quiet --output=json --output-path="$work/report.json" --chrome-flags="$flags" \
  --only-categories=performance,accessibility,best-practices,seo --max-wait-for-load=60000 >/dev/null 2>"$work/lighthouse.log" ||
  { cat "$work/lighthouse.log" >&2; exit 1; }
/usr/bin/python3 - "$work/report.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
print("lighthouse " + r["lighthouseVersion"] + ", " + r["configSettings"]["formFactor"] + ", " + r["configSettings"]["throttlingMethod"] + " throttling")
print("scores: " + ", ".join(f"{c['title']} {round(100 * c['score'])}" for c in r["categories"].values() if c["score"] is not None))
a = r["audits"]
for key in ("first-contentful-paint", "largest-contentful-paint", "speed-index", "total-blocking-time", "total-byte-weight"):
    print(f"  {a[key]['title']}: {a[key]['displayValue']}")
for cat in ("accessibility", "best-practices", "seo"):
    for ref in r["categories"][cat]["auditRefs"]:
        audit = a[ref["id"]]
        if ref["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
            print(f"  {cat}: {audit['title']}")
PY
