// The page's language with no ?lang= and none chosen in the settings: the one the browser's list names
// (lang.js, as a table of lists); in Debian's chromium, a browser's locale gives the game that
// language, while a language saved in the settings and ?lang= still win over it.
// Usage: node browser_language.mjs WEB_DIR
import { serveFolders, launchChromium } from "./serve.mjs";

const [webDir] = process.argv.slice(2);
const { browserLanguage } = await import(new URL("../../../src/app/web/lang.js", import.meta.url).href);
const problems = [];
const check = (ok, what) => { if (!ok) problems.push(what); return ok; };

const lists = [
  [["zh-CN"], "zh"], [["zh-TW", "en-US"], "zh"], [["zh-Hant-HK"], "zh"], [["ZH"], "zh"],
  [["ja-JP"], "ja"], [["ja"], "ja"], [["en-GB", "ja-JP"], "en"],
  [["fr-FR", "de-DE"], "en"], [["fr-FR", "ja-JP"], "ja"], [["ko-KR", "zh-CN", "en"], "zh"],
  [["jam"], "en"], [["zha"], "en"], [[], "en"], [undefined, "en"],
];
for (const [list, want] of lists)
  check(browserLanguage(list) === want, `${JSON.stringify(list)} gives ${browserLanguage(list)}, not ${want}`);

const { server, base } = await serveFolders(webDir);
const browser = await launchChromium();
// The language the game started in, for a browser of `locale` opening `query`, with `settings` (the
// settings file's text) saved beforehand.
async function started(locale, query = "", settings = null) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, locale });
  if (settings) await context.addInitScript((s) => localStorage.setItem("hollowmere-file:/saves/settings.json", s), settings);
  const page = await context.newPage();
  try {
    await page.goto(base + query);
    await page.waitForFunction(() => window.hollowmere.ready || window.hollowmere.error, null, { timeout: 20000 });
    return await page.evaluate(() => window.hollowmere.error || window.hollowmere.language);
  } finally {
    await context.close();
  }
}
const chosen = (language) => JSON.stringify({ language, musicVolume: 0.8, effectVolume: 0.8 });
const cases = [
  ["zh-CN", "", null, "zh"],
  ["ja-JP", "", null, "ja"],
  ["fr-FR", "", null, "en"],
  ["zh-CN", "", chosen(""), "zh"],        // settings saved, no language chosen in them
  ["zh-CN", "", chosen("ja"), "ja"],      // the player's choice wins
  ["zh-CN", "?lang=en", chosen("ja"), "en"],  // and ?lang= over it
];
for (const [locale, query, settings, want] of cases) {
  const got = await started(locale, query, settings);
  check(got === want, `a ${locale} browser at '${query}' with settings ${settings} starts in ${got}, not ${want}`);
}
await browser.close();
server.close();
for (const p of problems) console.error("browser_language:", p);
process.exit(problems.length ? 1 : 0);
