// The save in the browser as a phone's player meets it, in Debian's chromium: with the site's storage
// blocked (reading localStorage throws a SecurityError) the page says on screen that progress will not
// be kept and the game plays on; the page asks the browser to keep its storage at the first save; a
// save exported in the page is imported by the desktop game, played on there, exported again and
// imported back in the page, which then plays the desktop's game; an altered export is refused with a
// notice and the save stays as it was.
// Usage: node browser_save.mjs WEB_DIR SHOT_DIR HOLLOWMERE_BINARY SCRATCH_DIR
import { execFileSync } from "node:child_process";
import { readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { serveFolders, launchChromium } from "./serve.mjs";
import { frames, grownSeeds, tap, readPages } from "./page.mjs";

const [webDir, shotDir, bin, scratch] = process.argv.slice(2);
const { server, base } = await serveFolders(webDir);
const browser = await launchChromium();
const SAVE = "hollowmere:/saves/save.db";
const START = Date.parse("2026-01-01T00:00:00Z");
const at = (hours) => new Date(START + hours * 3600e3).toISOString();

const problems = [];
const check = (ok, what) => { if (!ok) problems.push(what); return ok; };

async function open(page, hours, lang = "en") {
  await page.goto(`${base}?lang=${lang}&now=${at(hours)}`);
  await page.waitForFunction(() => window.hollowmere.ready || window.hollowmere.error, null, { timeout: 20000 });
  const error = await page.evaluate(() => window.hollowmere.error);
  if (error) throw new Error(`the page failed: ${error}`);
  await frames(page, 3);
}

// The notice of that kind as the player sees it: its text, or null when none is showing.
const notice = (page, kind) => page.evaluate((k) => {
  const n = document.querySelector(`#notices [data-kind="${k}"]`);
  if (!n) return null;
  const r = n.getBoundingClientRect();
  return r.width > 0 && r.height > 0 && getComputedStyle(n).visibility !== "hidden" ? n.textContent : null;
}, kind);

// The stored save's entries as the desktop's `save show` would hold them: key -> parsed value.
const stored = (page) => page.evaluate((key) => {
  const entries = JSON.parse(localStorage.getItem(key)).entries;
  return Object.fromEntries(Object.entries(entries).map(([k, e]) => [k, JSON.parse(e.value)]));
}, SAVE);
const creatures = (entries) => entries.TentaclesList.filter((p) => p.Name.startsWith("Item")).reduce((n, p) => n + p.Number, 0);

const desktop = (...args) => execFileSync(bin, args, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });

async function blocked() {
  const where = "storage blocked";
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, hasTouch: true,
                                             acceptDownloads: true });
  await context.addInitScript(() => {
    Object.defineProperty(window, "localStorage", {
      get() { throw new DOMException("The operation is insecure.", "SecurityError"); },
    });
  });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  try {
    await open(page, 0);
    const text = await notice(page, "noStorage");
    check(text?.includes("progress will not be kept"), `${where}: no notice on screen that progress is not kept (${text})`);
    await page.screenshot({ path: path.join(shotDir, "save-blocked-390x844.png") });
    // The game plays: its greeting reads page by page, then goes.
    check(await readPages(page), `${where}: the greeting did not go away when tapped`);
    await frames(page, 10);
    check(errors.length === 0, `${where}: script errors: ${errors.join(" | ")}`);
    // The notice is in the language of the game, and closes when the player is done with it.
    await open(page, 0.1, "ja");
    check((await notice(page, "noStorage"))?.includes("保存されません"), `${where}: the notice is not in Japanese`);
    // The save menu still exports the game in memory, and asks nothing of the blocked storage.
    await page.click("#menu-button");
    check(await page.evaluate(() => document.getElementById("may-clear").hidden && !window.hollowmere.persistence),
          `${where}: the menu speaks of the blocked storage being cleared`);
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#export")]);
    check(JSON.parse(await readFile(await download.path(), "utf8"))["hollowmere save"] >= 1, `${where}: the export is no save export`);
    await page.click('#notices [data-kind="noStorage"] button');
    check((await notice(page, "noStorage")) === null, `${where}: the notice did not close`);
  } catch (e) {
    problems.push(`${where}: ${e.message}`);
  } finally {
    await context.close();
  }
}

async function carried() {
  const where = "export and import";
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, hasTouch: true,
                                             acceptDownloads: true });
  const page = await context.newPage();
  try {
    await open(page, 0);
    check(await page.evaluate(() => window.hollowmere.notices === undefined || window.hollowmere.notices.length === 0),
          `${where}: a notice with the storage open: ${await page.evaluate(() => window.hollowmere.notices)}`);
    await readPages(page);
    // The first save asked the browser to keep the page's storage.
    await page.waitForFunction(() => window.hollowmere.persistence, null, { timeout: 10000 });
    await open(page, 3);
    await readPages(page);
    const seeds = await grownSeeds(page);
    if (!check(seeds.length > 0, `${where}: no grown seed three hours on`)) return;
    await tap(page, seeds[0]);
    await frames(page, 10);
    // Exported by the player, from the page's save menu, which says whether the browser may clear the save.
    await page.waitForFunction(() => /granted|refused/.test(window.hollowmere.persistence || ""), null, { timeout: 10000 });
    await page.click("#menu-button");
    const persistence = await page.evaluate(() => window.hollowmere.persistence);
    const warned = await page.evaluate(() => !document.getElementById("may-clear").hidden);
    console.log(`browser_save: the browser answered the request to keep storage: ${persistence}`);
    await page.screenshot({ path: path.join(shotDir, "save-menu-390x844.png") });
    check(warned === (persistence === "refused"), `the menu's word on clearing (${warned}) does not follow the browser's answer (${persistence})`);
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#export")]);
    const exported = path.join(scratch, "from-page.json");
    await download.saveAs(exported);
    check(/^hollowmere-save-\d{4}-\d\d-\d\d\.json$/.test(download.suggestedFilename()), `${where}: download named ${download.suggestedFilename()}`);
    const inPage = await stored(page);
    check(creatures(inPage) === 1, `${where}: the page's save holds ${creatures(inPage)} creatures, not 1`);

    // The desktop takes it, shows the same game, plays on three hours, and exports it again.
    const saves = path.join(scratch, "desktop");
    desktop("save", "import", exported, "--save-dir", saves);
    const shown = JSON.parse(desktop("save", "show", "--save-dir", saves));
    check(JSON.stringify(shown.TentaclesList) === JSON.stringify(inPage.TentaclesList),
          `${where}: the desktop's save holds other creatures than the page's`);
    desktop("--headless", "--frames", "20", "--now", at(6), "--save-dir", saves);
    const played = JSON.parse(desktop("save", "show", "--save-dir", saves));
    check(played.MainTime !== inPage.MainTime, `${where}: the desktop did not play on from the import`);
    const back = path.join(scratch, "from-desktop.json");
    desktop("save", "export", back, "--save-dir", saves);

    // An altered file is refused with a notice, and the save stays as it was.
    const altered = path.join(scratch, "altered.json");
    await writeFile(altered, (await readFile(back, "utf8")).replace(/"Number": 1/, '"Number": 9'));
    const before = await page.evaluate((key) => localStorage.getItem(key), SAVE);
    await page.click("#menu-button");
    await page.setInputFiles("#import-file", altered);
    await page.waitForFunction(() => document.querySelector('#notices [data-kind="saveMenu"]'), null, { timeout: 10000 });
    check((await notice(page, "saveMenu"))?.includes("check does not match"), `${where}: the refusal says ${await notice(page, "saveMenu")}`);
    check((await page.evaluate((key) => localStorage.getItem(key), SAVE)) === before, `${where}: a refused import changed the save`);

    // The desktop's file, imported in the page: it starts again on the desktop's game.
    const reloaded = page.waitForEvent("load", { timeout: 20000 });
    await page.setInputFiles("#import-file", back);
    await reloaded;
    await page.waitForFunction(() => window.hollowmere?.ready || window.hollowmere?.error, null, { timeout: 20000 });
    await frames(page, 3);
    const imported = await stored(page);
    check(JSON.stringify(imported.TentaclesList) === JSON.stringify(played.TentaclesList),
          `${where}: the page's save holds other creatures than the desktop's`);
    // (The page keeps a time as ticks, 100 ns since year 1, as the desktop's file does; `save show` prints it.)
    const ticksAt = (hours) => (START + hours * 3600e3) * 1e4 + 621355968000000000;
    check(imported.MainTime >= ticksAt(6), `${where}: the page's save (${imported.MainTime}) is not the desktop's (${played.MainTime})`);
    check(await page.evaluate((key) => Object.keys(localStorage).some((k) => k.startsWith(key + ".replaced-")), SAVE),
          `${where}: the page's own save was not kept aside when the import replaced it`);
    // The page's time (3 hours) lies before the desktop's (6 hours): the game waits, and says so.
    const held = await notice(page, "clockHeld");
    check(held?.includes("2026-01-01 06:"), `${where}: no notice that the clock is held at the desktop's time (${held})`);
    await page.screenshot({ path: path.join(shotDir, "save-imported-390x844.png") });
  } catch (e) {
    problems.push(`${where}: ${e.message}`);
  } finally {
    await context.close();
  }
}

await blocked();
await carried();
await browser.close();
server.close();
for (const p of problems) console.error("browser_save:", p);
process.exit(problems.length ? 1 : 0);
