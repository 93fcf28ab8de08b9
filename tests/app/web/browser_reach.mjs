// The page for everyone, in Debian's chromium: zoom allowed, a description, font faces that say how
// they swap in; a loading screen with progress until the first frame; the canvas labelled in the game's
// language and the screen's text mirrored in a live region; Escape goes back, as in the window.
// Usage: node browser_reach.mjs WEB_DIR SHOT_DIR
import path from "node:path";
import { serveFolders, launchChromium } from "./serve.mjs";
import { frames, hits, readPages, tap } from "./page.mjs";

const [webDir, shotDir] = process.argv.slice(2);
const { server, base } = await serveFolders(webDir);
const browser = await launchChromium();
const problems = [];
const check = (ok, what) => { if (!ok) problems.push(what); return ok; };

const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, hasTouch: true });
const page = await context.newPage();
try {
  // The bundle held back: the loading screen shows, with the module's share counted.
  let release;
  const held = new Promise((r) => { release = r; });
  await page.route(/content\.[0-9a-f]+\.json$/, async (route) => { await held; await route.continue(); });
  await page.goto(`${base}?lang=en&now=2026-01-01T00:00:00Z`);
  await page.waitForFunction(() => window.hollowmere.loading > 0.2, null, { timeout: 20000 });
  const shown = await page.evaluate(() => ({
    visible: !document.getElementById("loading").hidden, text: document.getElementById("loading-text").textContent,
    value: document.getElementById("loading-bar").value }));
  check(shown.visible && /^Loading \d+ %$/.test(shown.text) && shown.value > 0 && shown.value < 1,
        `no loading screen with progress while the bundle comes: ${JSON.stringify(shown)}`);
  await page.screenshot({ path: path.join(shotDir, "reach-loading-390x844.png") });
  release();
  await page.waitForFunction(() => window.hollowmere.ready || window.hollowmere.error, null, { timeout: 20000 });
  check(!(await page.evaluate(() => window.hollowmere.error)), `the page failed: ${await page.evaluate(() => window.hollowmere.error)}`);
  await frames(page, 3);
  check(await page.evaluate(() => document.getElementById("loading").hidden), "the loading screen stays over the game");

  const head = await page.evaluate(() => ({
    viewport: document.querySelector('meta[name="viewport"]').content,
    description: document.querySelector('meta[name="description"]')?.content || "",
    faces: [...document.styleSheets].flatMap((s) => [...s.cssRules]).filter((r) => r instanceof CSSFontFaceRule)
      .map((r) => r.style.getPropertyValue("font-display")),
    label: document.querySelector("canvas").getAttribute("aria-label"),
    role: document.querySelector("canvas").getAttribute("role"),
    live: document.getElementById("screen-text").getAttribute("aria-live"),
  }));
  check(!/user-scalable\s*=\s*no|maximum-scale\s*=\s*1(\.0)?\b/.test(head.viewport), `zoom is forbidden: ${head.viewport}`);
  check(head.description.length > 50, `no description: "${head.description}"`);
  check(head.faces.length === 4 && head.faces.every((d) => d === "swap"), `font faces without font-display: ${head.faces}`);
  check(head.role === "img" && head.label === "Hollowmere game screen", `the canvas is labelled ${head.role} "${head.label}"`);
  check(head.live === "polite", `the screen's text is not a live region (${head.live})`);

  // The mirror says what the screen says: the greeting, then the main screen's captions.
  const mirrored = () => page.evaluate(() => document.getElementById("screen-text").textContent);
  const onScreen = () => page.evaluate(() => window.hollowmere.list.items.filter((i) => i.kind === "text")
    .map((i) => i.lines.map((l) => l.runs.map((r) => r.text).join("")).join(" ").trim()).filter(Boolean));
  await page.waitForFunction(() => document.getElementById("screen-text").childElementCount > 0, null, { timeout: 10000 });
  for (const t of await onScreen()) check((await mirrored()).includes(t), `the mirror lacks "${t}"`);
  await readPages(page);
  await page.waitForFunction(() => document.getElementById("screen-text").textContent.includes("Spirit Orbs"), null, { timeout: 10000 })
    .catch(() => check(false, `the mirror does not follow to the main screen: ${"" + ""}`));

  // Escape closes what is open, as the window's back key does. (The interface's tap areas: the tree
  // drops seeds meanwhile.)
  const ui = async () => JSON.stringify((await hits(page)).filter((p) => p.startsWith("/UI/")).sort());
  const main = await ui();
  check(await tap(page, "/UI/SettingsButton"), "no settings button");
  await frames(page, 20);
  check((await ui()) !== main, "the settings did not open");
  await page.keyboard.press("Escape");
  await page.waitForFunction((m) => JSON.stringify(window.hollowmere.list.hits.map((h) => h.path).filter((p) => p.startsWith("/UI/")).sort()) === m,
                             main, { timeout: 10000 })
    .catch(async () => check(false, `Escape did not close the settings: ${await ui()} against ${main}`));
  await page.screenshot({ path: path.join(shotDir, "reach-main-390x844.png") });
} catch (e) {
  problems.push(e.message);
} finally {
  await context.close();
}
await browser.close();
server.close();
for (const p of problems) console.error("browser_reach:", p);
process.exit(problems.length ? 1 : 0);
