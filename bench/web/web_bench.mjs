// The browser page's benchmark (not a test): bytes on the first load, raw and as sent compressed; the
// time from navigation to the first drawn frame against a minimal page drawing one line of CJK text on
// a canvas; and the main thread's busy time per second on the idle main screen, at a phone's pixel
// ratio of 3. Run by bench/web.sh on a built folder; prints one line per figure.
// Usage: node web_bench.mjs WEB_DIR [ROUNDS]
import { copyFile, readFile, stat, writeFile } from "node:fs/promises";
import path from "node:path";
import { serveFolders, launchChromium } from "../../tests/app/web/serve.mjs";
import { frames, readPages } from "../../tests/app/web/page.mjs";

const [webDir, roundsArg] = process.argv.slice(2);
const rounds = Number(roundsArg || 5);
const here = path.dirname(new URL(import.meta.url).pathname);
// The yardstick beside the page, in the page's own Japanese face.
const page = await readFile(path.join(webDir, "index.html"), "utf8");
const font = page.match(/url\("(fonts\/jp-regular[^"]*)"\)/)[1];
await writeFile(path.join(webDir, "minimal.html"), (await readFile(path.join(here, "minimal.html"), "utf8")).replace("FONT", font));

const { server, base } = await serveFolders(webDir);
const browser = await launchChromium();
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const size = (file) => stat(file).then((s) => s.size, () => null);

async function firstFrame(url, ready) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
  const tab = await context.newPage();
  const asked = [];
  tab.on("request", (r) => asked.push(new URL(r.url()).pathname));
  await tab.goto(url);
  await tab.waitForFunction(ready, null, { timeout: 30000 });
  const ms = await tab.evaluate(() => window.firstFrameAt ?? window.hollowmere.firstFrameAt);
  const marks = await tab.evaluate(() => window.hollowmere?.startMarks);
  await context.close();
  return { ms, asked, marks };
}

// Bytes of the files a first load asked for, and of what a server sends for them (brotli, else gzip,
// else the file).
async function bytes(asked) {
  let raw = 0, br = 0, gz = 0;
  for (const p of new Set(asked)) {
    const file = path.join(webDir, p === "/" ? "index.html" : decodeURIComponent(p.slice(1)));
    const n = await size(file);
    if (n === null) continue;
    raw += n;
    br += (await size(file + ".br")) ?? n;
    gz += (await size(file + ".gz")) ?? n;
  }
  return { files: new Set(asked).size, raw, br, gz };
}

const game = [], minimal = [], marks = [];
let load = null;
for (let i = 0; i < rounds; i++) {
  const g = await firstFrame(`${base}?lang=ja&now=2026-01-01T00:00:00Z`, () => window.hollowmere?.ready);
  game.push(g.ms);
  marks.push(g.marks);
  load ??= await bytes(g.asked);
  minimal.push((await firstFrame(`${base}minimal.html`, () => window.firstFrameAt)).ms);
}
console.log(`first load: ${load.files} files, ${(load.raw / 1e6).toFixed(2)} MB raw, ${(load.br / 1e6).toFixed(2)} MB as brotli, ${(load.gz / 1e6).toFixed(2)} MB as gzip`);
const steps = Object.keys(marks[0] || {});
console.log(`the start's steps end at (median ms from navigation): ${steps.map((k) => `${k} ${median(marks.map((m) => m[k])).toFixed(0)}`).join(", ")}, first frame ${median(game).toFixed(0)}`);
console.log(`first frame from navigation: ${median(game).toFixed(0)} ms (median of ${rounds}); minimal page ${median(minimal).toFixed(0)} ms; ${(median(game) / median(minimal)).toFixed(1)}x`);

// The idle main screen: the greeting read, the first seeds dropped, nothing touched; Chromium's task time
// over 5 s.
const ratio = Number(process.env.RATIO || 3);
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: ratio });
const tab = await context.newPage();
await tab.goto(`${base}?lang=ja&now=2026-01-01T00:00:00Z`);
await tab.waitForFunction(() => window.hollowmere?.ready, null, { timeout: 30000 });
await frames(tab, 3);
await readPages(tab);
// The tree drops its first seeds in the first seconds; idle is after that.
await tab.evaluate(() => new Promise((r) => setTimeout(r, 8000)));
const cdp = await context.newCDPSession(tab);
await cdp.send("Performance.enable");
const metric = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
const drawn = () => tab.evaluate(() => [window.hollowmere.frames, window.hollowmere.drawn ?? window.hollowmere.frames,
                                         window.hollowmere.timing?.step ?? 0, window.hollowmere.timing?.draw ?? 0]);
const a = await metric(), [fa, da, sa, wa] = await drawn();
await tab.evaluate(() => new Promise((r) => setTimeout(r, 5000)));
const b = await metric(), [fb, db, sb, wb] = await drawn();
const seconds = b.Timestamp - a.Timestamp;
console.log(`idle main screen at pixel ratio ${ratio}: main thread busy ${(100 * (b.TaskDuration - a.TaskDuration) / seconds).toFixed(1)} % of a core ` +
            `(${((b.ScriptDuration - a.ScriptDuration) / seconds * 1000).toFixed(0)} ms script a second), ` +
            `${((fb - fa) / seconds).toFixed(0)} steps (${((sb - sa) / seconds).toFixed(0)} ms) and ` +
            `${((db - da) / seconds).toFixed(0)} draws (${((wb - wa) / seconds).toFixed(0)} ms) a second`);
await context.close();
await browser.close();
server.close();
