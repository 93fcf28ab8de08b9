// The game itself in Debian's chromium, compiled to WebAssembly, at a phone's size with a notch and at
// 540 × 960: the first start draws the main screen and its greeting; three hours later (?now=) a tap on
// a grown seed harvests it (the screen tells of a new creature, the save holds one); a reload plays on
// from that save; a stored save broken on purpose is kept aside under its own key and a fresh game
// starts; a save the browser's storage refuses leaves the last good one as it was; a touch the browser
// cancels taps nothing; a page out of sight saves; one shown again from the Back-and-Forward cache
// starts again from its save; a finger that touches anything anywhere raises no script error.
// Usage: node browser_game.mjs WEB_DIR SHOT_DIR
import { stat } from "node:fs/promises";
import path from "node:path";
import { serveFolders, launchChromium } from "./serve.mjs";
import { frames, grownSeeds, hits, middleOf, tap, readPages } from "./page.mjs";

const [webDir, shotDir] = process.argv.slice(2);
const { server, base } = await serveFolders(webDir);
const browser = await launchChromium();
const SAVE = "hollowmere:/saves/save.db";
const START = Date.parse("2026-01-01T00:00:00Z");
const at = (hours) => new Date(START + hours * 3600e3).toISOString();

const problems = [];
const check = (ok, what) => { if (!ok) problems.push(what); return ok; };

async function open(page, hours, lang = "ja") {
  await page.goto(`${base}?lang=${lang}&now=${at(hours)}`);
  await page.waitForFunction(() => window.hollowmere.ready || window.hollowmere.error, null, { timeout: 20000 });
  const error = await page.evaluate(() => window.hollowmere.error);
  if (error) throw new Error(`the page failed: ${error}`);
  await frames(page, 3);
}

const text = (page, object) => page.evaluate((p) => {
  const item = window.hollowmere.list.items.find((i) => i.kind === "text" && i.path === p);
  return item ? item.lines.map((l) => l.runs.map((r) => r.text).join("")).join("") : null;
}, object);

// Every text the frame shows.
const shown = (page) => page.evaluate(() => window.hollowmere.list.items.filter((i) => i.kind === "text")
  .map((i) => i.lines.map((l) => l.runs.map((r) => r.text).join("")).join("")));

// The creatures the stored save holds, or null when there is none (or it does not read).
const held = (page) => page.evaluate((key) => {
  try {
    const entry = JSON.parse(localStorage.getItem(key)).entries.TentaclesList;
    return JSON.parse(entry.value).filter((p) => p.Name.startsWith("Item")).reduce((n, p) => n + p.Number, 0);
  } catch { return null; }
}, SAVE);

async function play(width, height, safe) {
  const where = `${width}x${height}`;
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1, hasTouch: true });
  const page = await context.newPage();
  const log = [];
  page.on("console", (m) => log.push(m.text()));
  const asked = new Set();
  page.on("request", (r) => asked.add(new URL(r.url()).pathname));
  if (safe) {
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { left: safe[0], top: safe[1], right: safe[2], bottom: safe[3] } });
  }
  try {
    // First start: the main screen, laid out for this screen, with its greeting over it.
    await open(page, 0);
    const first = await page.evaluate(() => ({ w: window.hollowmere.list.width, h: window.hollowmere.list.height,
                                                fit: window.hollowmere.fit }));
    check(first.w === width && first.h === height && first.fit.scale === 1,
          `${where}: the game laid out ${first.w}x${first.h} at scale ${first.fit.scale}, not the screen 1:1`);
    check((await text(page, "/UI/Top/OrbsCaption")) === "霊珠", `${where}: no orbs caption on the main screen`);
    // What the canvas got: every picture of the list found and drawn, and its text.
    const stats = await page.evaluate(() => window.hollowmere.stats);
    check(stats.missing.length === 0, `${where}: pictures not found: ${stats.missing.join(", ")}`);
    check(stats.sprites >= 10 && stats.runs >= 10, `${where}: only ${stats.sprites} pictures and ${stats.runs} text runs drawn`);
    check((await hits(page)).includes("/UI/Panel"), `${where}: no greeting on the first start`);
    // Lines break where the desktop's ICU allows (the bundle's breaks for the text), not elsewhere.
    const wrapped = await page.evaluate(async () => {
      const breaks = (await (await fetch(window.hollowmere.asset("content.json"))).json()).breaks;
      const bytes = (t) => new TextEncoder().encode(t).length;
      return window.hollowmere.list.items.filter((i) => i.kind === "text" && i.lines.length > 1).map((i) => {
        const lines = i.lines.map((l) => l.runs.map((r) => r.text).join(""));
        const whole = lines.join("");
        const ends = lines.slice(0, -1).map((_, n) => bytes(lines.slice(0, n + 1).join("")));
        const allowed = Object.values(breaks).map((b) => b[whole]).filter(Boolean);
        return { path: i.path, known: allowed.length > 0, ok: allowed.some((a) => ends.every((e) => a.includes(e))) };
      });
    });
    const known = wrapped.filter((w) => w.known);
    check(known.length > 0, `${where}: no wrapped text of the content on the first screen`);
    for (const w of known) check(w.ok, `${where}: ${w.path} breaks its lines where ICU does not allow`);
    await page.screenshot({ path: path.join(shotDir, `game-first-${where}.png`) });
    // A frame that shows what the last one showed crosses to the page as nothing (no JSON to read, nothing
    // to draw); one that differs (the greeting's next page) comes whole.
    const still = await page.evaluate(() => {
      const { game } = window.hollowmere, at = Date.parse("2026-01-01T00:00:01Z");
      game.frame(at, 0);
      return game.frame(at, 0) === null && game.frame(at, 0) === null;
    });
    check(still, `${where}: a frame the same as the last one still crossed to the page`);
    // What a first visit costs: the time from the script's start to the first frame, and the bytes.
    let bytes = 0;
    for (const p of asked) bytes += (await stat(path.join(path.resolve(webDir), p === "/" ? "index.html" : decodeURIComponent(p))).catch(() => ({ size: 0 }))).size;
    const ms = await page.evaluate(() => window.hollowmere.firstFrameMs);
    console.log(`browser_game: ${where}: first frame ${Math.round(ms)} ms after the script started, ${(bytes / 1e6).toFixed(2)} MB fetched`);
    // A touch the browser takes over (pointercancel) is no tap: the greeting stays on the page it shows.
    const pageBefore = await shown(page);
    const middle = await middleOf(page, "/UI/Panel");
    await page.mouse.move(...middle);
    await page.mouse.down();
    await page.evaluate(() => document.querySelector("canvas").dispatchEvent(new PointerEvent("pointercancel", { bubbles: true })));
    await page.mouse.up();
    await frames(page, 5);
    check(JSON.stringify(await shown(page)) === JSON.stringify(pageBefore), `${where}: a cancelled touch turned the greeting's page`);
    check(await readPages(page), `${where}: the greeting did not go away when tapped`);
    // Three hours on the seeds have grown; the page about them is read, then one is harvested.
    await open(page, 3);
    check(await readPages(page), `${where}: the page on grown seeds did not go away`);
    // (The tree may have dropped a seed still growing as the page opened: a tap on it asks to feed it.)
    const seeds = await grownSeeds(page);
    if (!check(seeds.length > 0, `${where}: no grown seed to tap three hours on`)) return;
    await page.screenshot({ path: path.join(shotDir, `game-grown-${where}.png`) });
    const before = await shown(page);
    await tap(page, seeds[0]);
    await frames(page, 30);
    // The harvest says so on the screen: the word of a new creature, and the page about where it went.
    // (The seeds are no proof: the tree drops a new one as one is taken, named by its creature.)
    const news = (await shown(page)).filter((t) => !before.includes(t));
    check(news.some((t) => t.includes("新しい触手を手に入れた")), `${where}: nothing on the screen tells of the harvest (new texts: ${news.join(" / ")})`);
    await page.screenshot({ path: path.join(shotDir, `game-harvested-${where}.png`) });
    // Out of sight (another app), the page saves at once: a phone may discard a hidden tab unannounced.
    const visibility = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { value: h, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await visibility(true);
    check((await held(page)) === 1, `${where}: hidden, the page's save holds ${await held(page)} creatures, not 1`);
    // Hidden, the page steps and draws nothing (a loop still running would step within a few tenths).
    await page.waitForFunction(() => window.hollowmere.sleeping, null, { timeout: 10000 });
    const asleep = await page.evaluate(() => new Promise((r) => {
      const n = window.hollowmere.frames;
      setTimeout(() => r(window.hollowmere.frames === n), 500);
    }));
    check(asleep, `${where}: the hidden page went on stepping`);
    await visibility(false);
    await frames(page, 5);
    // A reload plays on from the save: the page going away saved the harvest, and the game that reads
    // it back writes it again as it goes (a fresh game would write none).
    await open(page, 3.1);
    check((await held(page)) === 1, `${where}: the save holds ${await held(page)} creatures after the harvest, not 1`);
    await open(page, 3.2);
    check((await held(page)) === 1, `${where}: after a second reload the save holds ${await held(page)} creatures, not 1 (log: ${log.filter((l) => /save|error|unreadable/i.test(l)).join(" | ")})`);
    // A page the browser kept whole for Back and Forward shows again with its game quit (at pagehide):
    // it starts again from its save rather than stay frozen.
    await page.evaluate(() => { window.keptWhole = true; window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: true })); });
    const reloaded = page.waitForEvent("load", { timeout: 5000 }).then(() => true, () => false);
    await page.evaluate(() => setTimeout(() => window.dispatchEvent(new PageTransitionEvent("pageshow", { persisted: true }))));
    if (check(await reloaded, `${where}: a page shown again from the browser's Back-and-Forward cache stayed frozen`)) {
      await page.waitForFunction(() => window.hollowmere?.ready || window.hollowmere?.error, null, { timeout: 20000 });
      check(await page.evaluate(() => window.keptWhole === undefined && !window.hollowmere.error),
            `${where}: the page shown again did not start its game again`);
      await frames(page, 3);
      check((await held(page)) === 1, `${where}: the page started again holds ${await held(page)} creatures, not 1`);
    }

    // A save the storage refuses: the game goes on, the last good save stays as it was.
    const good = await page.evaluate((key) => localStorage.getItem(key), SAVE);
    await page.evaluate(() => {
      window.realSetItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function () { throw new DOMException("full", "QuotaExceededError"); };
    });
    for (const s of (await grownSeeds(page)).slice(0, 1)) await tap(page, s);
    await page.evaluate(() => window.hollowmere.game.quit());
    check((await page.evaluate((key) => localStorage.getItem(key), SAVE)) === good,
          `${where}: a refused save changed the stored one`);
    check(log.some((l) => l.includes("the browser's storage refused")), `${where}: a refused save was not reported`);
    await page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });

    // A broken save is kept aside under a key that names it, and a fresh game starts.
    const broken = '{"format":2,"entries":{"TentaclesList":{"kind":"list","value":"[{\\"Name\\": 7"}}}';
    await page.evaluate(([key, value]) => localStorage.setItem(key, value), [SAVE, broken]);
    log.length = 0;
    await open(page, 5);
    const kept = await page.evaluate((key) => Object.keys(localStorage).filter((k) => k.startsWith(key + ".unreadable-")), SAVE);
    check(kept.length === 1, `${where}: ${kept.length} keys kept the broken save aside, not 1`);
    if (kept.length === 1) {
      check((await page.evaluate((k) => localStorage.getItem(k), kept[0])) === broken, `${where}: ${kept[0]} does not hold the broken save`);
      check(log.some((l) => l.includes(`kept it as '${kept[0]}'`) && l.includes('"TentaclesList"')),
            `${where}: no message naming the broken entry and where it was kept: ${log.join(" | ")}`);
    }
    check((await hits(page)).includes("/UI/Panel"), `${where}: no greeting: the broken save did not give a fresh game`);
    await page.evaluate(() => window.hollowmere.game.quit());
    check((await held(page)) === 0, `${where}: the fresh game's save holds ${await held(page)} creatures`);
  } catch (e) {
    problems.push(`${where}: ${e.message}`);
  } finally {
    await context.close();
  }
}

// A finger that touches anything anywhere, as a toddler with the phone: a tap at a random point of a
// random tap area, now and then a swipe; the page never fails, no script error is raised, and the save a
// reload finds is the one the page left.
async function wander(width, height, seed) {
  const where = `${width}x${height} wandering`;
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => { if (m.type() === "error") errors.push(`${m.text()} (${m.location().url})`); });
  page.on("response", (r) => { if (r.status() >= 400) errors.push(`${r.status()} for ${new URL(r.url()).pathname}`); });
  let state = seed;
  const touched = new Set();
  const chance = () => ((state = (state * 1103515245 + 12345) % 2147483648) / 2147483648);
  try {
    await open(page, 10);
    for (let move = 0; move < 150; move++) {
      const aim = await page.evaluate((r) => {
        const s = window.hollowmere, hits = s.list.hits;
        if (!hits.length) return null;
        const [x, y, w, h] = hits[Math.floor(r[0] * hits.length)].rect;
        const px = x + w * (0.1 + 0.8 * r[1]), py = y + h * (0.1 + 0.8 * r[2]);
        return { point: [s.fit.x + px * s.fit.scale, s.fit.y + py * s.fit.scale], under: s.hitTest(s.fit.x + px * s.fit.scale, s.fit.y + py * s.fit.scale) };
      }, [chance(), chance(), chance()]);
      if (!aim) continue;
      const { point } = aim;
      touched.add(aim.under);
      if (chance() < 0.9) {
        await page.touchscreen.tap(...point);
      } else {
        await page.mouse.move(...point);
        await page.mouse.down();
        await page.mouse.move(point[0], point[1] - 200 * chance(), { steps: 4 });
        await page.mouse.up();
      }
      await frames(page, 2);
      const failed = await page.evaluate(() => window.hollowmere.error);
      if (!check(!failed, `${where}: the page failed at move ${move}: ${failed}`)) return;
    }
    await page.evaluate(() => window.hollowmere.game.quit());
    const kept = await page.evaluate((key) => localStorage.getItem(key), SAVE);
    await open(page, 10.5);
    await page.evaluate(() => window.hollowmere.game.quit());
    const again = await page.evaluate((key) => JSON.parse(localStorage.getItem(key)).entries.TentaclesList.value, SAVE);
    check(again === JSON.parse(kept).entries.TentaclesList.value, `${where}: the reload's save holds other creatures than the page left`);
    check(errors.length === 0, `${where}: script errors: ${errors.join(" | ")}`);
    console.log(`browser_game: ${where}: 150 moves touched ${touched.size} different things`);
    check(touched.size >= 15, `${where}: only ${touched.size} things touched: ${[...touched].join(" ")}`);
    await page.screenshot({ path: path.join(shotDir, `game-wandered-${width}x${height}.png`) });
  } catch (e) {
    problems.push(`${where}: ${e.message}`);
  } finally {
    await context.close();
  }
}

await play(390, 844, [0, 47, 0, 34]);
await play(540, 960, null);
await wander(390, 844, 7);
await browser.close();
server.close();
for (const p of problems) console.error("browser_game:", p);
process.exit(problems.length ? 1 : 0);
