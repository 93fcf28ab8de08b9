// The game's sound in Debian's chromium, through a real AudioContext on its fake audio output, with the
// player's settings at music 0.5 and effects 0.25 in the browser's storage:
// - before any touch nothing sounds; the first tap starts the main screen's music loop at the music
//   volume, and the music path carries sound; a page out of sight is silent until it shows again;
// - a tap on the tree plays its effect, a harvest three hours on plays the harvest's;
// - with ADVERT_WEB_DIR (a bundle whose tutorial is read and whose advert lasts a few seconds): the
//   video button clicks, the music falls silent while the advert plays and comes back after, the same
//   loop going on; the settings' music "−" lowers the music's gain at once.
// Usage: node browser_sound.mjs WEB_DIR ADVERT_WEB_DIR SHOT_DIR
import path from "node:path";
import { serveFolders, launchChromium } from "./serve.mjs";
import { frames, grownSeeds, hits, tap as tapIf, readPages } from "./page.mjs";

const [webDir, advertDir, shotDir] = process.argv.slice(2);
const { server, base } = await serveFolders(webDir, { "/advert/": advertDir });
const browser = await launchChromium();
const START = Date.parse("2026-01-01T00:00:00Z");
const at = (hours) => new Date(START + hours * 3600e3).toISOString();
const SETTINGS = "hollowmere-file:/saves/settings.json";
const MUSIC = 0.5, EFFECTS = 0.25;

const problems = [];
const check = (ok, what) => { if (!ok) problems.push(what); return ok; };

async function open(page, folder, hours) {
  await page.goto(`${base}${folder}?lang=en&now=${at(hours)}`);
  await page.waitForFunction(() => window.hollowmere.ready || window.hollowmere.error, null, { timeout: 20000 });
  const error = await page.evaluate(() => window.hollowmere.error);
  if (error) throw new Error(`the page failed: ${error}`);
  await frames(page, 3);
}

async function tap(page, object) {
  if (!(await tapIf(page, object))) throw new Error(`nothing to tap at ${object}`);
}

const played = (page) => page.evaluate(() => window.hollowmere.sound.played.map((p) => `${p.kind}:${p.name}`));
// Waits until the page has started this sound (decoding takes a moment); false when it never does.
const started = (page, what) => page.waitForFunction((w) => window.hollowmere.sound.played
  .some((p) => `${p.kind}:${p.name}` === w), what, { timeout: 5000 }).then(() => true, () => false);
const gains = (page) => page.evaluate(() => {
  const s = window.hollowmere.sound;
  return s.context ? { state: s.context.state, music: s.musicGain.gain.value, effects: s.effectGain.gain.value } : null;
});
const near = (a, b) => Math.abs(a - b) < 0.01;

// The loudest sample out of the music's gain over a quarter second of the context's own time (2 s at
// most by the page's clock).
const musicLevel = (page) => page.evaluate(async () => {
  const s = window.hollowmere.sound;
  const analyser = s.context.createAnalyser(), mute = s.context.createGain();
  mute.gain.value = 0;
  s.musicGain.connect(analyser);
  analyser.connect(mute).connect(s.context.destination);
  const samples = new Float32Array(analyser.fftSize);
  let peak = 0;
  const until = s.context.currentTime + 0.25;
  for (let i = 0; i < 100 && s.context.currentTime < until; i++) {
    await new Promise((r) => setTimeout(r, 20));
    analyser.getFloatTimeDomainData(samples);
    for (const v of samples) peak = Math.max(peak, Math.abs(v));
  }
  s.musicGain.disconnect(analyser);
  return peak;
});

async function withPage(what, body) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 1 });
  await context.addInitScript(([key, value]) => { if (!localStorage.getItem(key)) localStorage.setItem(key, value); },
                              [SETTINGS, JSON.stringify({ musicVolume: MUSIC, effectVolume: EFFECTS })]);
  const page = await context.newPage();
  try {
    await body(page);
  } catch (e) {
    problems.push(`${what}: ${e.message}`);
  } finally {
    await context.close();
  }
}

await withPage("shipped content", async (page) => {
  await open(page, "", 0);
  // Nothing before the player touches the page: the music is asked for and waits.
  const before = await page.evaluate(() => ({ context: !!window.hollowmere.sound.context,
                                              music: window.hollowmere.sound.musicName }));
  check(!before.context, "an audio context was made before any touch");
  check(before.music === "music", `the main screen asked for no music before the first touch (${before.music})`);
  check((await played(page)).length === 0, `sound played before any touch: ${await played(page)}`);

  await tap(page, "/UI/Panel");
  check(await started(page, "music:music"), `the first tap did not start the music loop: ${await played(page)}`);
  // The music came as Ogg Vorbis (a twentieth of its wave's bytes), not as the wave kept for a fallback.
  const decoded = await page.evaluate(() => window.hollowmere.sound.decoded);
  check(decoded.some((a) => /^sound\/music\.[0-9a-f]{12}\.ogg$/.test(a)) && !decoded.some((a) => /music.*\.wav$/.test(a)),
        `the music was not decoded from its Ogg file: ${decoded.join(", ")}`);
  const loop = await page.evaluate(() => window.hollowmere.sound.musicSource?.loop);
  check(loop === true, "the music does not loop");
  const g = await gains(page);
  check(g && g.state === "running", `the audio context is ${g && g.state}, not running`);
  check(g && near(g.music, MUSIC) && near(g.effects, EFFECTS),
        `gains music ${g && g.music}, effects ${g && g.effects}: not the settings' ${MUSIC} and ${EFFECTS}`);
  const level = await musicLevel(page);
  check(level > 0.001 && level <= MUSIC + 0.01, `the music's path peaks at ${level}`);
  // Out of sight the page is silent, and sounds again when it comes back.
  const seen = (hidden) => page.evaluate(async (h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
    const c = window.hollowmere.sound.context;
    for (let i = 0; i < 50 && c.state !== (h ? "suspended" : "running"); i++) await new Promise((r) => setTimeout(r, 20));
    return c.state;
  }, hidden);
  check((await seen(true)) === "suspended", "the sound goes on while the page is out of sight");
  check((await seen(false)) === "running", "the sound did not come back with the page");

  await readPages(page);
  const tree = (await hits(page)).find((p) => p.endsWith("/TreeTap"));
  if (!check(tree, "no tap area on the tree")) return;
  await tap(page, tree);
  check(await started(page, "effect:tap"), `a tap on the tree played no effect: ${await played(page)}`);

  // Three hours on, in a page of its own: a grown seed harvested.
  await open(page, "", 3);
  await readPages(page);
  const seeds = await grownSeeds(page);
  if (!check(seeds.length > 0, "no grown seed to tap three hours on")) return;
  await tap(page, seeds[0]);
  check(await started(page, "effect:harvest"), `a harvest played no effect: ${await played(page)}`);
  await page.screenshot({ path: path.join(shotDir, "sound-harvested-390x844.png") });
});

if (advertDir) await withPage("advert", async (page) => {
  await open(page, "advert/index.html", 0);
  // Every gain the page's music is set to, as the game sets it, however fast the advert goes by.
  await page.evaluate(() => {
    const s = window.hollowmere.sound, set = s.setVolumes.bind(s);
    s.musicGains = [];
    s.setVolumes = (music, effects) => {
      set(music, effects);
      s.musicGains.push(s.context ? s.musicGain.gain.value : music);
    };
  });
  await tap(page, "/UI/Video");
  if (!check(await started(page, "music:music"), `no music once the video button was tapped: ${await played(page)}`)) return;
  check(await started(page, "effect:button"), `the video button did not click: ${await played(page)}`);
  const back = await page.waitForFunction((m) => {
    const g = window.hollowmere.sound.musicGains;
    return g.includes(0) && Math.abs(g[g.length - 1] - m) < 0.01;
  }, MUSIC, { timeout: 15000 }).then(() => true, () => false);
  const heard = await page.evaluate(() => window.hollowmere.sound.musicGains);
  check(back, `the music's gains over the advert: ${heard.join(", ")}: not silent while it played, then ${MUSIC} again`);
  check(near((await gains(page)).effects, EFFECTS), "the effects' gain moved with the advert");
  const loops = (await played(page)).filter((p) => p === "music:music").length;
  check(loops === 1, `the music started ${loops} times: the main screen loaded anew restarted it`);

  // The settings' music "−" is heard at once: one step down.
  const find = async (name) => (await hits(page)).find((p) => p.endsWith("/" + name));
  await tap(page, await find("SettingsButton"));
  await frames(page, 10);
  await tap(page, await find("MusicDown"));
  const lower = await page.waitForFunction((m) => Math.abs(window.hollowmere.sound.musicGain.gain.value - m) < 0.01,
                                           MUSIC - 0.1, { timeout: 3000 }).then(() => true, () => false);
  check(lower, `the settings' music "−" left the music's gain at ${(await gains(page)).music}, not ${MUSIC - 0.1}`);
  check(near((await gains(page)).effects, EFFECTS), "the music's \"−\" moved the effects' gain");
});

await browser.close();
server.close();
for (const p of problems) console.error("browser_sound:", p);
process.exit(problems.length ? 1 : 0);
