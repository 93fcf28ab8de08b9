// Opens the browser front end in Debian's chromium at phone sizes and checks what it drew against the
// draw list it was given: every picture found and drawn, text drawn in the served font, the picture
// fitted to the screen, pixels where the list puts a picture and its text, and a tap reaching the object
// the game's hit test names. Serves the folder itself on a free localhost port.
// Where the frame is drawn 1:1, the page's picture is compared with the desktop's picture of the same
// frame, region by region (mean colours of small squares, not pixels: the two text renderers smooth
// glyph edges differently).
// Usage: node browser_test.mjs WEB_DIR SHOT_DIR DESKTOP_DIR
import { stat } from "node:fs/promises";
import path from "node:path";
import { serveFolders, launchChromium } from "./serve.mjs";

const [webDir, shotDir, desktopDir] = process.argv.slice(2);
const { server, base } = await serveFolders(webDir, { "/desktop/": desktopDir });
const browser = await launchChromium();

const problems = [];
const check = (ok, what) => { if (!ok) problems.push(what); };

async function visit(width, height, lang, frameSize = `${width}x${height}`, safe = null) {
  const where = `${width}x${height} ${lang}${safe ? " safe area " + safe.join(",") : ""}`;
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1, hasTouch: true });
  const page = await context.newPage();
  if (safe) {
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { left: safe[0], top: safe[1], right: safe[2], bottom: safe[3] } });
  }
  // What the page asked for, weighed from the served folder once it has drawn.
  const asked = new Set();
  page.on("request", (r) => asked.add(new URL(r.url()).pathname));
  const opened = Date.now();
  await page.goto(`${base}?frames&lang=${lang}`);
  await page.waitForFunction(() => window.hollowmere.ready || window.hollowmere.error, null, { timeout: 20000 });
  const result = await page.evaluate(() => {
    const s = window.hollowmere;
    if (s.error) return { error: s.error };
    const c = document.getElementById("game").getContext("2d");
    const px = (x, y) => Array.from(c.getImageData(Math.round(x), Math.round(y), 1, 1).data);
    const toPage = (x, y) => [s.fit.x + x * s.fit.scale, s.fit.y + y * s.fit.scale];
    // Pixels inside each text item that are close to its run's colour: its glyphs were drawn.
    const inked = s.list.items.filter((it) => it.kind === "text" && it.lines.some((l) => l.runs.some((r) => r.text.trim())))
      .map((it) => {
        const [x0, y0] = toPage(it.rect[0], it.rect[1]);
        const [x1, y1] = toPage(it.rect[0] + it.rect[2], it.rect[1] + it.rect[3]);
        const w = Math.max(1, Math.round(x1 - x0)), h = Math.max(1, Math.round(y1 - y0));
        const data = c.getImageData(Math.round(x0), Math.round(y0), w, h).data;
        const col = it.lines.flatMap((l) => l.runs)[0].color.map((v) => v * 255);
        let n = 0;
        for (let i = 0; i < data.length; i += 4)
          if (Math.abs(data[i] - col[0]) + Math.abs(data[i + 1] - col[1]) + Math.abs(data[i + 2] - col[2]) < 60) n++;
        return { path: it.path, n };
      });
    const background = s.list.items.find((it) => it.kind === "sprite" && it.sprite.startsWith("bg/"));
    const [bx, by] = background ? toPage(background.rect[0] + background.rect[2] / 2, background.rect[1] + background.rect[3] / 2) : [0, 0];
    // Outside the fitted picture the page stays black.
    const outside = s.fit.x >= 1 ? px(0, window.innerHeight / 2) : s.fit.y >= 1 ? px(window.innerWidth / 2, 0) : null;
    const seed = s.list.hits.find((h) => /^\/\d+$/.test(h.path));
    const seedAt = seed ? toPage(seed.rect[0] + seed.rect[2] / 2, seed.rect[1] + seed.rect[3] / 2) : null;
    return { frame: s.frame, stats: s.stats, fit: s.fit, inner: [window.innerWidth, window.innerHeight], firstFrameMs: s.firstFrameMs,
             spritesInList: s.list.items.filter((it) => it.kind === "sprite").length, inked,
             backgroundPixel: background ? px(bx, by) : null, outside, seed: seed && seed.path, seedAt,
             fontsLoaded: [...document.fonts].filter((f) => f.status === "loaded").map((f) => f.family) };
  });
  if (result.error) { problems.push(`${where}: the page failed: ${result.error}`); await context.close(); return; }
  const r = result;
  // The frame the game laid out for the screen of this shape is the one shown: at its own size on that
  // screen, else as large as fits, filling the width or the height.
  check(r.frame === `main-${lang}-${frameSize}`, `${where}: showed the frame ${r.frame}`);
  const [fw, fh] = frameSize.split("x").map(Number);
  check(r.fit.scale * fw <= width + 0.5 && r.fit.scale * fh <= height + 0.5, `${where}: the frame overflows the screen`);
  const [l, t, rr, b] = safe || [0, 0, 0, 0];
  if (frameSize === `${width}x${height}`) {
    check(r.fit.scale === 1 && r.fit.x === 0 && r.fit.y === 0, `${where}: the frame made for this screen is moved or scaled`);
  } else {
    // Inside the safe area, filling its width or its height.
    check(r.fit.x >= l - 0.5 && r.fit.y >= t - 0.5 && r.fit.x + r.fit.scale * fw <= width - rr + 0.5 &&
          r.fit.y + r.fit.scale * fh <= height - b + 0.5, `${where}: the frame leaves the safe area (${JSON.stringify(r.fit)})`);
    check(Math.abs(r.fit.scale * fw - (width - l - rr)) < 1 || Math.abs(r.fit.scale * fh - (height - t - b)) < 1,
          `${where}: the frame fills neither the safe area's width nor its height (scale ${r.fit.scale})`);
  }
  check(r.stats.missing.length === 0, `${where}: pictures not found: ${r.stats.missing.join(", ")}`);
  check(r.stats.sprites === r.spritesInList, `${where}: ${r.stats.sprites} of ${r.spritesInList} pictures drawn`);
  check(r.stats.runs > 0, `${where}: no text drawn`);
  check(r.fontsLoaded.length >= 2, `${where}: the served fonts did not load (${r.fontsLoaded})`);
  check(r.backgroundPixel && r.backgroundPixel.slice(0, 3).some((v) => v > 40), `${where}: no background where the list draws it (${r.backgroundPixel})`);
  if (r.outside) check(r.outside.slice(0, 3).every((v) => v < 8), `${where}: the margin outside the picture is not black (${r.outside})`);
  const blank = r.inked.filter((t) => t.n < 3);
  check(blank.length === 0, `${where}: text items with no ink: ${blank.map((t) => t.path).join(", ")}`);
  check(r.seed, `${where}: no seed among the list's tap areas`);
  if (r.seed) {
    await page.touchscreen.tap(r.seedAt[0], r.seedAt[1]);
    await page.mouse.click(r.seedAt[0], r.seedAt[1]);
    const taps = await page.evaluate(() => window.hollowmere.taps);
    check(taps.length === 2 && taps.every((t) => t === r.seed), `${where}: a tap and a click on ${r.seed} reached ${taps}`);
  }
  if (r.fit.scale === 1 && r.fit.x === 0 && r.fit.y === 0) {
    const cells = await page.evaluate(async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      const ref = document.createElement("canvas");
      ref.width = img.naturalWidth;
      ref.height = img.naturalHeight;
      ref.getContext("2d").drawImage(img, 0, 0);
      const a = document.getElementById("game").getContext("2d").getImageData(0, 0, ref.width, ref.height).data;
      const b = ref.getContext("2d").getImageData(0, 0, ref.width, ref.height).data;
      const size = 15, out = [];
      for (let y = 0; y + size <= ref.height; y += size)
        for (let x = 0; x + size <= ref.width; x += size) {
          const sa = [0, 0, 0], sb = [0, 0, 0];
          for (let j = y; j < y + size; j++)
            for (let i = x; i < x + size; i++)
              for (let c = 0; c < 3; c++) { sa[c] += a[(j * ref.width + i) * 4 + c]; sb[c] += b[(j * ref.width + i) * 4 + c]; }
          out.push(Math.max(...sa.map((v, c) => Math.abs(v - sb[c]) / (size * size))));
        }
      return out;
    }, `/desktop/${r.frame}.png`);
    const off = cells.filter((d) => d > 24).length, worst = Math.max(...cells);
    check(off <= cells.length * 0.005 && worst < 50,
          `${where}: ${off} of ${cells.length} squares differ from the desktop's picture (worst ${worst.toFixed(0)})`);
    console.log(`browser_test: ${where}: ${off} of ${cells.length} squares off the desktop's picture, worst ${worst.toFixed(1)}`);
  }
  let bytes = 0;
  for (const p of [...asked].filter((p) => !p.startsWith("/desktop/"))) bytes += (await stat(path.join(path.resolve(webDir), p === "/" ? "index.html" : decodeURIComponent(p))).catch(() => ({ size: 0 }))).size;
  await page.screenshot({ path: path.join(shotDir, `browser-${lang}-${width}x${height}${safe ? "-safe" + safe[1] : ""}.png`) });
  console.log(`browser_test: ${where}: first frame ${r.firstFrameMs.toFixed(0)} ms after the script started, ` +
              `${Date.now() - opened} ms from navigation; ${(bytes / 1024).toFixed(0)} KiB downloaded`);
  await context.close();
}

try {
  // The phone with the notch and home bar its frame was laid out for, and the desktop's window.
  await visit(390, 844, "ja", "390x844", [0, 47, 0, 34]);
  await visit(540, 960, "ja");
  await visit(390, 844, "zh", "390x844", [0, 47, 0, 34]);
  await visit(390, 844, "en", "390x844", [0, 47, 0, 34]);
  // Screens the frames were not made for take the nearest in shape, fitted whole inside the safe area.
  await visit(360, 800, "ja", "390x844", [0, 40, 0, 30]);
  await visit(390, 844, "ja", "390x844", [0, 0, 0, 0]);
} finally {
  await browser.close();
  server.close();
}
for (const p of problems) console.error("browser_test:", p);
process.exit(problems.length ? 1 : 0);
