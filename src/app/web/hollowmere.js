// The browser front end: draws a frame's draw list (written by the game, see DrawListJson.h) on a canvas
// the way the SDL front end draws it, fitted to the screen inside its safe area.
//
// Where the game's WebAssembly module was built (hollowmere.wasm, see game.js) the page runs the game:
// each animation frame steps it and draws the list it lays out for this screen, and pointer presses,
// moves and releases go to it. ?lang= picks the language for the run (default: the player's setting);
// ?now=ISO-TIME starts the game's clock there instead of at the real time (to try a day later). Its
// sound (sound.js) is heard from the first tap.
//
// Without the module, or with ?frames, the page shows frames the desktop wrote (frames/NAME.json) and
// hit-tests taps against their tap areas: ?frame=NAME picks one; by default the frame of ?lang= (ja)
// made for the screen nearest in shape to this one.
import { loadGame } from "./game.js";
import { PageSound } from "./sound.js";
import { browserLanguage, pageText } from "./lang.js";
import { asset, built } from "./assets.js";

const canvas = document.getElementById("game");
const ctx = canvas.getContext("2d");
const pictures = new Map();  // address -> Promise<HTMLImageElement|null>
const state = { ready: false, list: null, fit: null, stats: null, taps: [] };
window.hollowmere = state;

function picture(address) {
  if (!pictures.has(address)) {
    pictures.set(address, new Promise((resolve) => {
      const img = new Image();
      img.onload = () => resolve(img);
      img.onerror = () => resolve(null);
      img.src = asset("art/" + address + (address.endsWith(".png") ? "" : ".png"));
    }));
  }
  return pictures.get(address);
}

const css = (c) => `rgba(${Math.round(c[0] * 255)},${Math.round(c[1] * 255)},${Math.round(c[2] * 255)},${c[3]})`;

// A picture multiplied by a colour, as SDL's colour modulation does; plain white needs no copy.
const tinted = new Map();
function tint(img, sx, sy, sw, sh, color) {
  if (color[0] === 1 && color[1] === 1 && color[2] === 1) return null;
  const key = `${img.src}|${sx},${sy},${sw},${sh}|${color.slice(0, 3).join(",")}`;
  if (tinted.has(key)) return tinted.get(key);
  const c = document.createElement("canvas");
  c.width = Math.max(1, sw);
  c.height = Math.max(1, sh);
  const g = c.getContext("2d");
  g.drawImage(img, sx, sy, sw, sh, 0, 0, sw, sh);
  g.globalCompositeOperation = "multiply";
  g.fillStyle = css([color[0], color[1], color[2], 1]);
  g.fillRect(0, 0, sw, sh);
  g.globalCompositeOperation = "destination-in";
  g.drawImage(img, sx, sy, sw, sh, 0, 0, sw, sh);
  tinted.set(key, c);
  return c;
}

function fontFor(run, family) {
  return `${run.italic ? "italic " : ""}${run.bold ? 700 : 400} ${run.size}px "${family}"`;
}

// Where the list lands. A frame the game laid out for this very screen and safe area fills the screen
// (the game has kept its interface out of the notch and the home bar); any other is drawn as large as
// fits inside the safe area, centred there.
function fitting(list) {
  const insets = (state.game ? gameInsets : safeInsets)();
  const made = state.laidOutFor;
  if (made && made.safe && list.width === window.innerWidth && list.height === window.innerHeight &&
      made.safe.every((v, i) => Math.abs(v - insets[i]) < 0.5))
    return { scale: 1, x: 0, y: 0, area: { x: 0, y: 0, w: list.width, h: list.height } };
  const area = { x: insets[0], y: insets[1], w: window.innerWidth - insets[0] - insets[2],
                 h: window.innerHeight - insets[1] - insets[3] };
  const scale = Math.min(area.w / list.width, area.h / list.height);
  return { scale, x: area.x + (area.w - list.width * scale) / 2, y: area.y + (area.h - list.height * scale) / 2, area };
}

// Whether the list differs from the one drawn only in the colours of its items.
function fadesOnly(before, list) {
  if (!before || before === list || before.items.length !== list.items.length ||
      JSON.stringify(before.hits) !== JSON.stringify(list.hits))
    return false;
  return list.items.every((it, i) => {
    const was = before.items[i];
    return it.kind === was.kind && JSON.stringify({ ...it, color: 0 }) === JSON.stringify({ ...was, color: 0 });
  });
}

// Paints the list on the canvas.
function paint(g, list, images, fit, ratio, stats, family) {
  g.setTransform(1, 0, 0, 1, 0, 0);
  g.globalAlpha = 1;
  g.fillStyle = "#000";
  g.fillRect(0, 0, g.canvas.width, g.canvas.height);
  g.setTransform(ratio * fit.scale, 0, 0, ratio * fit.scale, ratio * fit.x, ratio * fit.y);
  g.fillStyle = css(list.clear);
  g.fillRect(0, 0, list.width, list.height);
  g.save();
  g.beginPath();
  g.rect(0, 0, list.width, list.height);
  g.clip();
  list.items.forEach((it, i) => {
    const [x, y, w, h] = it.rect;
    g.save();
    if (it.clip) {
      g.beginPath();
      g.rect(...it.clip);
      g.clip();
    }
    if (it.kind === "rect") {
      g.fillStyle = css(it.color);
      g.fillRect(x, y, w, h);
      stats.rects++;
    } else if (it.kind === "sprite") {
      const img = images[i];
      if (!img) {
        if (!stats.missing.includes(it.sprite)) stats.missing.push(it.sprite);
      } else {
        const [u, v, uw, vh] = it.uv;
        const sx = Math.round(u * img.naturalWidth), sy = Math.round(v * img.naturalHeight);
        const sw = Math.max(1, Math.round(uw * img.naturalWidth)), sh = Math.max(1, Math.round(vh * img.naturalHeight));
        g.translate(x + w / 2, y + h / 2);
        g.rotate((-it.rotation * Math.PI) / 180);  // the game turns counter-clockwise
        g.scale(it.flipX ? -1 : 1, it.flipY ? -1 : 1);
        g.globalAlpha = it.color[3];
        const t = tint(img, sx, sy, sw, sh, it.color);
        if (t) g.drawImage(t, -w / 2, -h / 2, w, h);
        else g.drawImage(img, sx, sy, sw, sh, -w / 2, -h / 2, w, h);
        stats.sprites++;
      }
    } else if (it.kind === "text") {
      stats.texts++;
      for (const line of it.lines) {
        // Runs of different sizes share a baseline, as on the desktop.
        let ascent = 0;
        for (const run of line.runs) {
          g.font = fontFor(run, family);
          const m = g.measureText(run.text || " ");
          ascent = Math.max(ascent, m.fontBoundingBoxAscent || run.size * 1.16);
        }
        g.textBaseline = "alphabetic";
        for (const run of line.runs) {
          if (!run.text) continue;
          g.font = fontFor(run, family);
          g.fillStyle = css(run.color);
          // The desktop measured the run; a browser whose glyphs come out wider squeezes them into it.
          if (run.width > 0) g.fillText(run.text, line.x + run.x, line.y + ascent, run.width + 1);
          else g.fillText(run.text, line.x + run.x, line.y + ascent);
          stats.runs++;
        }
      }
    }
    g.restore();
  });
  g.restore();
}

async function draw(list, family) {
  const ratio = window.devicePixelRatio || 1;
  // Setting a canvas's size clears it and its state: only when the page's size or pixel ratio changed.
  const width = Math.round(window.innerWidth * ratio), height = Math.round(window.innerHeight * ratio);
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = window.innerWidth + "px";
    canvas.style.height = window.innerHeight + "px";
  }
  const fit = fitting(list);
  state.fit = fit;
  const stats = { sprites: 0, rects: 0, texts: 0, runs: 0, missing: [] };
  const images = await Promise.all(list.items.map((it) => (it.kind === "sprite" ? picture(it.sprite) : null)));
  state.drawnList = list;
  paint(ctx, list, images, fit, ratio, stats, family);
  state.stats = stats;
}

// The object a tap at this page point reaches, by the list's tap areas (topmost first), or null.
function hitTest(pageX, pageY) {
  const { list, fit } = state;
  if (!list || !fit) return null;
  const px = (pageX - fit.x) / fit.scale, py = (pageY - fit.y) / fit.scale;
  for (const hit of list.hits) {
    const [x, y, w, h] = hit.rect;
    if (px >= x && px < x + w && py >= y && py < y + h) return hit.path;
  }
  return null;
}
state.hitTest = hitTest;
state.asset = asset;

// On a desktop frame, a press and a release on the same object make a tap, as on the desktop.
let pressed = null;
canvas.addEventListener("pointerdown", (e) => { if (!state.game) pressed = hitTest(e.clientX, e.clientY); });
canvas.addEventListener("pointerup", (e) => {
  if (state.game) return;
  const target = hitTest(e.clientX, e.clientY);
  if (target && target === pressed) state.taps.push(target);
  pressed = null;
});

// The frame of the page's language (?lang=, default ja) laid out for the screen nearest in shape to this
// one. Each frame knows the screen and safe area (left, top, right, bottom) the game laid it out for.
async function nearestFrame() {
  const lang = new URLSearchParams(location.search).get("lang") || "ja";
  const frames = (await (await fetch("frames/index.json")).json()).filter((f) => f.lang === lang);
  const aspect = window.innerHeight / window.innerWidth;
  let best = null;
  for (const f of frames)
    if (!best || Math.abs(f.height / f.width - aspect) < Math.abs(best.height / best.width - aspect)) best = f;
  if (!best) throw new Error("no frame in " + lang);
  return best;
}

function safeInsets() {
  const safe = getComputedStyle(document.getElementById("safe"));
  return ["Left", "Top", "Right", "Bottom"].map((side) => parseFloat(safe["padding" + side]) || 0);
}

// The game keeps out of the page's bar (its save menu) at the top of the safe area, as it keeps out of
// a notch: nothing of the game's lies under the page's buttons.
function gameInsets() {
  const insets = safeInsets();
  insets[1] += document.getElementById("bar").getBoundingClientRect().height;
  return insets;
}

// The page's storage: localStorage, or where the browser blocks it (site data off: reading it throws a
// SecurityError) a store in memory, so the game plays on, and the page says its progress is not kept.
// localStorage rather than IndexedDB: the game's saves are synchronous (a group is stored whole before
// its commit returns, and the save as the page goes out of sight must land before a phone may discard
// it), and one setItem stores a value whole or not at all; a save is tens of kilobytes, well within it.
class MemoryStorage {
  constructor() { this.values = new Map(); }
  get length() { return this.values.size; }
  key(i) { return [...this.values.keys()][i] ?? null; }
  getItem(k) { return this.values.has(k) ? this.values.get(k) : null; }
  setItem(k, v) { this.values.set(String(k), String(v)); }
  removeItem(k) { this.values.delete(k); }
}
function pageStorage() {
  try {
    const storage = window.localStorage;
    storage.getItem("hollowmere:");
    return { storage, kept: true };
  } catch (e) {
    console.warn(`the browser's storage is blocked (${e}): progress will not be kept`);
    return { storage: new MemoryStorage(), kept: false };
  }
}

// A notice over the game (also read out: the notices are a live region), until the player closes it.
function notify(kind, text) {
  const area = document.getElementById("notices");
  let notice = area.querySelector(`[data-kind="${kind}"]`);
  if (!notice) {
    notice = document.createElement("div");
    notice.className = "notice";
    notice.dataset.kind = kind;
    notice.append(document.createElement("span"), document.createElement("button"));
    notice.lastChild.textContent = "×";
    notice.lastChild.addEventListener("click", () => notice.remove());
    area.append(notice);
  }
  notice.lastChild.setAttribute("aria-label", pageText("close", state.language));
  notice.firstChild.textContent = text;
  state.notices = [...area.querySelectorAll(".notice")].map((n) => n.dataset.kind);
}
function unnotify(kind) {
  document.querySelector(`#notices [data-kind="${kind}"]`)?.remove();
  state.notices = [...document.querySelectorAll("#notices .notice")].map((n) => n.dataset.kind);
}

// The save menu: export the save as a file (the desktop's `hollowmere save import` takes it) and import
// one (from the desktop's `hollowmere save export`, or the page).
function saveMenu(game) {
  const menu = document.getElementById("menu"), button = document.getElementById("menu-button");
  const items = document.getElementById("menu-items"), file = document.getElementById("import-file");
  const label = () => {
    button.textContent = pageText("menu", state.language);
    document.getElementById("export").textContent = pageText("exportSave", state.language);
    document.getElementById("import").textContent = pageText("importSave", state.language);
  };
  label();
  state.relabelMenu = label;
  menu.hidden = false;
  // A touch of the game closes the menu.
  document.getElementById("game").addEventListener("pointerdown", () => {
    items.hidden = true;
    button.setAttribute("aria-expanded", "false");
  });
  button.addEventListener("click", () => {
    items.hidden = !items.hidden;
    button.setAttribute("aria-expanded", String(!items.hidden));
    // Where the browser would not promise to keep the page's storage, the menu says so.
    const mayClear = document.getElementById("may-clear");
    mayClear.hidden = state.persistence !== "refused";
    mayClear.textContent = pageText("mayClear", state.language);
  });
  document.getElementById("export").addEventListener("click", () => {
    let data;
    try {
      data = game.exportSave();
    } catch (e) {
      notify("saveMenu", pageText("exportRefused", state.language, { why: e.message }));
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([data], { type: "application/json" }));
    link.download = `hollowmere-save-${new Date().toISOString().slice(0, 10)}.json`;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    items.hidden = true;
  });
  document.getElementById("import").addEventListener("click", () => file.click());
  file.addEventListener("change", async () => {
    const chosen = file.files[0];
    file.value = "";
    if (!chosen) return;
    const why = game.importSave(new Uint8Array(await chosen.arrayBuffer()));
    if (why) {
      notify("saveMenu", pageText("importRefused", state.language, { why }));
      return;
    }
    // The game has stopped without saving: the page starts again on the imported save.
    state.imported = true;
    location.reload();
  });
}

// Once the game shows, the service worker (sw.js) keeps this build's files for playing offline.
function keepOffline() {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("sw.js", { updateViaCache: "none" })
    .then(() => navigator.serviceWorker.ready)
    .then(() => { state.offline = "ready"; })
    .catch((e) => { state.offline = `not kept: ${e}`; console.warn(`the page cannot be kept for offline play: ${e}`); });
}

// The loading screen: the share of the module and the bundle fetched, then "starting" until the first
// frame; a page that fails says so there.
const loading = (() => {
  const params = new URLSearchParams(location.search);
  const language = params.get("lang") || browserLanguage(navigator.languages?.length ? navigator.languages : [navigator.language]);
  const sizes = JSON.parse(document.getElementById("sizes")?.textContent || "{}");
  const total = Object.values(sizes).reduce((a, b) => a + b, 0);
  const got = {};
  const bar = document.getElementById("loading-bar"), text = document.getElementById("loading-text");
  const label = pageText("loading", language);
  bar.setAttribute("aria-label", label);
  const show = () => {
    const share = total ? Math.min(1, Object.values(got).reduce((a, b) => a + b, 0) / total) : 0;
    bar.value = share;
    text.textContent = `${label} ${Math.round(share * 100)} %`;
    state.loading = share;
  };
  show();
  return {
    progress(name, bytes) { got[name] = bytes; show(); },
    starting() { bar.removeAttribute("value"); text.textContent = label + "…"; },
    done() { document.getElementById("loading").hidden = true; },
    failed(why) { text.textContent = why; bar.hidden = true; },
  };
})();

// A response's body, read piece by piece so the loading screen can count it.
async function counted(response, name) {
  if (!response.body) return new Uint8Array(await response.arrayBuffer());
  const reader = response.body.getReader(), pieces = [];
  let bytes = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    pieces.push(value);
    bytes += value.length;
    loading.progress(name, bytes);
  }
  const all = new Uint8Array(bytes);
  let at = 0;
  for (const p of pieces) (all.set(p, at), (at += p.length));
  return all;
}

// What the screen says, mirrored as text for a screen reader (a live region: a text that changes is
// read out; bare numbers, which count every second, are there to read but not read out).
const mirror = new Map();  // path -> element
function mirrorText(list) {
  const area = document.getElementById("screen-text"), seen = new Set(), counts = new Map();
  for (const it of list.items) {
    if (it.kind !== "text") continue;
    const said = it.lines.map((l) => l.runs.map((r) => r.text).join("")).join(" ").trim();
    if (!said) continue;
    const n = (counts.get(it.path) || 0) + 1;
    counts.set(it.path, n);
    const key = `${it.path}#${n}`;
    seen.add(key);
    let el = mirror.get(key);
    if (!el) {
      el = document.createElement("p");
      mirror.set(key, el);
    }
    el.setAttribute("aria-live", /^[\d\s:.,/%+\-×x]*$/.test(said) ? "off" : "polite");
    if (el.textContent !== said) el.textContent = said;
    area.append(el);  // in the screen's order
  }
  for (const [key, el] of mirror) if (!seen.has(key)) (el.remove(), mirror.delete(key));
}

// The game itself, stepped and drawn once per animation frame.
async function startGame(wasmResponse) {
  const started = performance.now();
  const params = new URLSearchParams(location.search);
  const [wasm, bundleBytes] = await Promise.all([
    counted(wasmResponse, "hollowmere.wasm"),
    fetch(asset("content.json")).then((r) => {
      if (!r.ok) throw new Error(`content.json: ${r.status}`);
      return counted(r, "content.json");
    }),
  ]);
  loading.starting();
  // When each step of the start ended (ms from navigation), for the benchmark.
  state.startMarks = { fetched: performance.now() };
  const bundle = JSON.parse(new TextDecoder().decode(bundleBytes));
  state.startMarks.parsed = performance.now();
  let family = "HM JP";
  const measuring = document.createElement("canvas").getContext("2d");
  const measure = (text, size, bold) => {
    measuring.font = fontFor({ size, bold, italic: false }, family);
    return measuring.measureText(text).width;
  };
  // Sound starts with the player's first touch of the page (browsers allow no sooner).
  // (The music comes as Ogg Vorbis from content/sound; a wave of the same name, were one shipped, would be
  // the fallback for a browser without Vorbis.)
  const sound = new PageSound((name) => built(`sound/${name}.ogg`) ? [asset(`sound/${name}.ogg`), asset(`sound/${name}.wav`)]
                                                                     : asset(`sound/${name}.wav`));
  state.sound = sound;
  for (const event of ["pointerdown", "pointerup", "touchend", "keydown"])
    window.addEventListener(event, () => sound.unlock(), { capture: true });
  document.addEventListener("visibilitychange", () => sound.hide(document.hidden));
  const { storage, kept } = pageStorage();
  state.storageKept = kept;
  // At the first save the page asks the browser to keep its storage through a clean-up of space
  // (state.persistence: "asked", then "granted" or "refused").
  // (A store in memory, where the browser's is blocked, has nothing to keep.)
  const stored = () => {
    if (!kept || state.persistence) return;
    state.persistence = "asked";
    navigator.storage?.persist?.().then((granted) => { state.persistence = granted ? "granted" : "refused"; },
                                        () => { state.persistence = "refused"; });
  };
  const game = await loadGame({ wasm, bundle, storage, measure, sound, stored });
  // A save already kept: the request is made at once, for the progress there is.
  if (kept && storage.getItem("hollowmere:/saves/save.db") !== null) stored();
  state.startMarks.instantiated = performance.now();
  const clockStart = params.has("now") ? Date.parse(params.get("now")) : Date.now();
  if (Number.isNaN(clockStart)) throw new Error(`?now=${params.get("now")} is not a time (e.g. 2026-01-01T09:00:00Z)`);
  const now = () => clockStart + (performance.now() - started);
  document.getElementById("bar").hidden = false;
  let insets = gameInsets();
  const language = game.start(now(), window.innerWidth, window.innerHeight, insets, params.get("lang") || "",
                              browserLanguage(navigator.languages?.length ? navigator.languages : [navigator.language]));
  state.language = language;
  state.startMarks.started = performance.now();
  canvas.setAttribute("aria-label", pageText("canvas", language));
  // The keys of the window: Escape goes back (closes the menu first, when it is open).
  window.addEventListener("keydown", (e) => {
    if (e.key !== "Escape" || e.repeat) return;
    const items = document.getElementById("menu-items");
    if (!items.hidden) items.hidden = true;
    else if (game.back()) state.backs = (state.backs || 0) + 1;
  });
  if (!kept) notify("noStorage", pageText("noStorage", language));
  saveMenu(game);
  // A page's time (?now=) before the latest time the save has seen holds the game there: it says so.
  const clockNotice = () => {
    const ahead = game.clockAhead();
    if (ahead > 1000) notify("clockHeld", pageText("clockHeld", state.language,
      { time: new Date(now() + ahead).toISOString().slice(0, 16).replace("T", " ") + " UTC" }));
    else unnotify("clockHeld");
  };
  clockNotice();
  setInterval(clockNotice, 5000);
  // Only the faces of the language in force are fetched, before the first frame measures its text.
  family = language === "zh" ? "HM SC" : "HM JP";
  document.documentElement.lang = language === "zh" ? "zh-Hans" : language;
  await Promise.all([document.fonts.load(`400 16px "${family}"`), document.fonts.load(`700 16px "${family}"`)]);
  state.startMarks.fonts = performance.now();
  state.game = game;
  state.language = language;
  state.frames = 0;
  state.laidOutFor = { safe: insets };
  window.addEventListener("resize", () => {
    insets = gameInsets();
    state.laidOutFor = { safe: insets };
    game.resize(window.innerWidth, window.innerHeight, insets);
  });
  const toList = (e) => {
    const { fit } = state;
    return fit ? [(e.clientX - fit.x) / fit.scale, (e.clientY - fit.y) / fit.scale] : [e.clientX, e.clientY];
  };
  canvas.addEventListener("pointerdown", (e) => {
    canvas.setPointerCapture(e.pointerId);
    game.press(...toList(e));
  });
  canvas.addEventListener("pointermove", (e) => { if (e.buttons) game.move(...toList(e)); });
  canvas.addEventListener("pointerup", (e) => { if (game.release(...toList(e))) state.taps.push(toList(e)); });
  // A touch the browser takes over (a system gesture, a call) ends without a release: nothing is tapped
  // and nothing stays pressed.
  canvas.addEventListener("pointercancel", () => game.cancel());
  document.addEventListener("visibilitychange", () => game.pause(document.hidden, now()));
  window.addEventListener("pagehide", () => game.quit());
  // A page kept whole for Back and Forward comes back with its game quit (saved, taking nothing more):
  // it starts again from that save, as a page opened anew does.
  window.addEventListener("pageshow", (e) => { if (e.persisted) location.reload(); });
  let last = performance.now();
  let stale = true;  // what the canvas shows is not the last list
  let lastDrawn = -Infinity, lastMirrored = -Infinity, mirrorLate = false;
  state.drawn = 0;
  state.timing = { step: 0, draw: 0 };  // ms spent stepping the game and drawing, for the benchmark
  window.addEventListener("resize", () => { stale = true; });
  // A calm screen (nothing but fades for a second, and no touch or key) is stepped ten times a second,
  // not sixty, as fast as its fades are drawn: its glows look the same, and the steps cost a sixth. A
  // touch, a key or anything that moves brings back every animation frame within a tenth of a second.
  let lastMotion = -Infinity, lastInput = -Infinity;
  for (const event of ["pointerdown", "pointermove", "keydown", "wheel"])
    window.addEventListener(event, () => { lastInput = performance.now(); }, { capture: true, passive: true });
  // Calm, the steps come from a timer rather than animation frames: a page asking for no frames makes the
  // browser produce none until the canvas changes. Out of sight, nothing runs until the page is back.
  let sleeping = false;
  const schedule = () => {
    if (document.hidden) {
      sleeping = state.sleeping = true;
      return;
    }
    const t = performance.now();
    if (t - lastMotion > 1000 && t - lastInput > 1000) setTimeout(() => tick(performance.now()), 100);
    else requestAnimationFrame(tick);
  };
  document.addEventListener("visibilitychange", () => {
    if (!document.hidden && sleeping) {
      sleeping = state.sleeping = false;
      requestAnimationFrame(tick);
    }
  });
  const tick = async (t) => {
    // A tab in the background gets no frames; the game catches up on its clock, not on its steps.
    const seconds = Math.min(0.1, Math.max(0, (t - last) / 1000));
    last = t;
    const stepStart = performance.now();
    const list = game.frame(now(), seconds);
    state.timing.step += performance.now() - stepStart;
    if (list) {
      if (!fadesOnly(state.list, list)) lastMotion = t;
      state.list = list;
      stale = true;
    }
    if (state.frames % 30 === 0 && game.language() !== state.language) {
      // Chosen in the settings: the next frames are measured and drawn in that language's faces.
      state.language = game.language();
      family = state.language === "zh" ? "HM SC" : "HM JP";
      document.documentElement.lang = state.language === "zh" ? "zh-Hans" : state.language;
      state.relabelMenu?.();
      await Promise.all([document.fonts.load(`400 16px "${family}"`), document.fonts.load(`700 16px "${family}"`)]);
      stale = true;
    }
    // Drawn only when the list changed, or the page's size: a still screen costs no drawing. A change of
    // colours alone (a glow breathing, a fade) is drawn at most ten times a second: at that pace it
    // looks the same, and costs a sixth; anything that moves is drawn every frame.
    if (stale && (!fadesOnly(state.drawnList, state.list) || t - lastDrawn >= 100)) {
      stale = false;
      lastDrawn = t;
      const drawStart = performance.now();
      await draw(state.list, family);
      state.timing.draw += performance.now() - drawStart;
      if (t - lastMirrored >= 500 || !state.ready) {
        lastMirrored = t;
        mirrorText(state.list);
      } else {
        mirrorLate = true;
      }
      state.drawn++;
    }
    // The mirror follows the screen at most twice a second, and catches up once it is still.
    if (mirrorLate && t - lastMirrored >= 500) {
      mirrorLate = false;
      lastMirrored = t;
      mirrorText(state.list);
    }
    state.frames++;
    if (!state.ready) {
      loading.done();
      state.firstFrameMs = performance.now() - started;
      state.firstFrameAt = performance.now();
      state.ready = true;
      keepOffline();
    }
    schedule();
  };
  requestAnimationFrame(tick);
}

async function start() {
  if (!new URLSearchParams(location.search).has("frames")) {
    const wasm = await fetch(asset("hollowmere.wasm"));
    if (wasm.ok) return startGame(wasm);
  }
  const started = performance.now();
  const asked = new URLSearchParams(location.search).get("frame");
  const frame = asked ? { name: asked } : await nearestFrame();
  const name = frame.name;
  if (!/^[a-z0-9x-]+$/.test(name)) throw new Error("bad frame name " + name);
  state.frame = name;
  state.laidOutFor = frame;
  const response = await fetch(`frames/${name}.json`);
  if (!response.ok) throw new Error(`frames/${name}.json: ${response.status}`);
  state.list = await response.json();
  const lang = name.split("-")[1] || "ja";
  const family = lang === "zh" ? "HM SC" : "HM JP";
  document.documentElement.lang = lang === "zh" ? "zh-Hans" : lang;
  await Promise.all([document.fonts.load(`400 16px "${family}"`), document.fonts.load(`700 16px "${family}"`)]);
  await draw(state.list, family);
  state.firstFrameMs = performance.now() - started;
  state.ready = true;
  loading.done();
  window.addEventListener("resize", () => draw(state.list, family));
}

start().catch((e) => {
  state.error = String(e);
  console.error(e);
  loading.failed(`The page failed: ${e.message || e}`);
});
