// The page as an app on a phone, in Debian's chromium: Chromium finds its manifest installable (name,
// icons of 192 and 512 px and a maskable one, standalone, portrait, a theme colour); after a first load
// the page reloads offline to a playing game; after a new build is put in the served folder, one reload
// runs the new build, every file it uses one of the new build's.
// Usage: node browser_app.mjs SERVED_DIR NEW_BUILD_DIR SHOT_DIR
import { cp, mkdtemp, readdir, readFile, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { serveFolders, launchProfile } from "./serve.mjs";
import { frames, readPages } from "./page.mjs";

const [served, newBuild, shotDir] = process.argv.slice(2);
const { server, base } = await serveFolders(served);
const profile = await mkdtemp(path.join(os.tmpdir(), "hollowmere-profile-"));
const problems = [];
const check = (ok, what) => { if (!ok) problems.push(what); return ok; };

// The files a built folder's page names (index.html's map of source names to built names).
async function builtNames(dir) {
  const page = await readFile(path.join(dir, "index.html"), "utf8");
  return new Set(Object.values(JSON.parse(page.match(/<script type="application\/json" id="assets">(.*?)<\/script>/)[1])));
}

async function ready(page) {
  await page.waitForFunction(() => window.hollowmere?.ready || window.hollowmere?.error, null, { timeout: 20000 });
  const error = await page.evaluate(() => window.hollowmere.error);
  if (error) throw new Error(`the page failed: ${error}`);
  await frames(page, 3);
}

const caption = (page) => page.evaluate(() => {
  const item = window.hollowmere.list.items.find((i) => i.kind === "text" && i.path === "/UI/Top/OrbsCaption");
  return item ? item.lines.map((l) => l.runs.map((r) => r.text).join("")).join("") : null;
});

// The page's files fetched since it loaded, by their paths under the served folder.
const used = (page) => page.evaluate((root) => performance.getEntriesByType("resource")
  .map((e) => new URL(e.name)).filter((u) => u.href.startsWith(root)).map((u) => decodeURIComponent(u.pathname.slice(1))), base);

const context = await launchProfile(profile, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, hasTouch: true });
const page = context.pages()[0] || await context.newPage();
try {
  await page.goto(`${base}?lang=en&now=2026-01-01T00:00:00Z`);
  await ready(page);
  await page.waitForFunction(() => window.hollowmere.offline, null, { timeout: 60000 });
  check((await page.evaluate(() => window.hollowmere.offline)) === "ready",
        `the service worker did not start: ${await page.evaluate(() => window.hollowmere.offline)}`);

  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  check(installabilityErrors.length === 0, `not installable: ${JSON.stringify(installabilityErrors)}`);
  const { data, errors } = await cdp.send("Page.getAppManifest");
  check(errors.length === 0, `the manifest has errors: ${JSON.stringify(errors)}`);
  const manifest = JSON.parse(data || "{}");
  check(manifest.name === "Hollowmere" && manifest.display === "standalone" && manifest.orientation === "portrait" &&
        /^#[0-9a-f]{6}$/.test(manifest.theme_color || ""), `the manifest lacks name, display, orientation or theme: ${data}`);
  for (const [sizes, purpose] of [["192x192", "any"], ["512x512", "any"], ["512x512", "maskable"]])
    check(manifest.icons?.some((i) => i.sizes === sizes && i.purpose === purpose), `no ${purpose} icon of ${sizes}`);

  // Offline (after that first load): the reload comes from the worker's cache and plays.
  await context.setOffline(true);
  const reached = await page.evaluate(() => fetch(`never-built.json?${Math.random()}`).then(() => true, () => false));
  check(!reached, "the page still reaches the server offline: the test proves nothing");
  await page.reload();
  await ready(page);
  check(await readPages(page), "offline, the greeting did not go away when tapped");
  await page.screenshot({ path: path.join(shotDir, "app-offline-390x844.png") });
  await context.setOffline(false);
  check((await caption(page)) === "Spirit Orbs", `the first build's caption is ${await caption(page)}`);

  // A new build in the served folder, the old one's files gone as a deploy leaves them.
  const before = await builtNames(served), after = await builtNames(newBuild);
  for (const entry of await readdir(served)) await rm(path.join(served, entry), { recursive: true, force: true });
  await cp(newBuild, served, { recursive: true });
  await page.reload();
  await ready(page);
  check((await caption(page)) === "Orbs of Spirit", `after one reload the caption is ${await caption(page)}, not the new build's`);
  const files = (await used(page)).filter((f) => f !== "sw.js" && f !== "");
  const stale = files.filter((f) => !after.has(f));
  check(files.length > 5, `only ${files.length} files in use`);
  check(stale.length === 0, `files not of the new build in use: ${stale.join(", ")}`);
  check(files.some((f) => before.has(f) === false), "no file of the new build was fetched: the test proves nothing");
} catch (e) {
  problems.push(e.message);
} finally {
  await context.close();
  await rm(profile, { recursive: true, force: true });
}
server.close();
for (const p of problems) console.error("browser_app:", p);
process.exit(problems.length ? 1 : 0);
