// The game's WebAssembly module (hollowmere.wasm) with what it imports: the WASI system of wasi.js over
// the content bundle (content.json, made by `hollowmere content bundle`), the page's storage for the
// save, text measured the way the page draws it, and the page's sound.
import { WasiFiles } from "./wasi.js";

const SAVES = "/saves";
// Where an export is written and an import read, in the page's memory only.
const TRANSFER = "/transfer";

function base64Bytes(text) {
  const raw = atob(text);
  const out = new Uint8Array(raw.length);
  for (let i = 0; i < raw.length; i++) out[i] = raw.charCodeAt(i);
  return out;
}

// storage: localStorage (or the like); measure(text, pixelSize, bold) -> width in pixels; sound: plays
// what the game asks for (effect(name), music(name), setVolumes(music, effects) as gains 0 to 1);
// stored(): called after each value the storage took.
export async function loadGame({ wasm, bundle, storage, measure, sound, stored = () => {} }) {
  const encoder = new TextEncoder();
  const files = new Map();
  for (const [path, text] of Object.entries(bundle.text)) files.set("/" + path, encoder.encode(text));
  for (const [path, data] of Object.entries(bundle.binary)) files.set("/" + path, base64Bytes(data));
  // A table of breaks the same as another's comes as "@OTHER" (the build writes it once).
  const breaks = {};
  for (const [locale, table] of Object.entries(bundle.breaks))
    breaks[locale] = typeof table === "string" && table.startsWith("@") ? bundle.breaks[table.slice(1)] : table;
  files.set("/bundle/breaks.json", encoder.encode(JSON.stringify(breaks)));
  const fs = new WasiFiles(files, SAVES, storage);
  fs.dirs.add(TRANSFER);
  let memory = null;
  const bytes = (ptr, len) => new Uint8Array(memory.buffer, ptr, len);
  const text = (ptr, len) => new TextDecoder().decode(bytes(ptr, len));
  const hm = {
    measure_text: (ptr, len, size, bold) => measure(text(ptr, len), size, bold !== 0),
    storage_get: (keyPtr, keyLen, out, capacity) => {
      const value = storage.getItem(text(keyPtr, keyLen));
      if (value === null) return -1;
      const data = encoder.encode(value);
      if (capacity > 0) bytes(out, Math.min(capacity, data.length)).set(data.subarray(0, capacity));
      return data.length;
    },
    storage_set: (keyPtr, keyLen, valuePtr, valueLen) => {
      try {
        storage.setItem(text(keyPtr, keyLen), text(valuePtr, valueLen));
        stored();
        return 1;
      } catch (e) {
        console.warn(`the browser's storage refused the save: ${e}`);
        return 0;
      }
    },
    storage_remove: (keyPtr, keyLen) => storage.removeItem(text(keyPtr, keyLen)),
    sound_effect: (ptr, len) => sound.effect(text(ptr, len)),
    sound_music: (ptr, len) => sound.music(text(ptr, len)),
    sound_volumes: (music, effects) => sound.setVolumes(music, effects),
  };
  const { instance } = await WebAssembly.instantiate(wasm, { wasi_snapshot_preview1: fs.imports(), hm });
  const x = instance.exports;
  memory = x.memory;
  fs.memory = memory;
  x._initialize();
  const passString = (s) => {
    const data = encoder.encode(s);
    const ptr = x.hm_alloc(data.length);
    bytes(ptr, data.length + 1).set([...data, 0]);
    return ptr;
  };
  const cString = (ptr) => {
    const view = new Uint8Array(memory.buffer, ptr);
    return new TextDecoder().decode(view.subarray(0, view.indexOf(0)));
  };
  return {
    // Starts the game at nowMs (ms since 1970) on a screen of width × height pixels with its safe area
    // insets [left, top, right, bottom]; language "ja", "zh", "en" or "" (the player's own setting).
    // browserLanguage: the one the browser's languages name, taken when the player has chosen none.
    start(nowMs, width, height, insets, language, browserLanguage) {
      const lang = passString(language || ""), folder = passString(SAVES), browser = passString(browserLanguage || "");
      const failed = x.hm_start(nowMs, width, height, ...insets.map(Math.round), lang, folder, browser);
      x.hm_free(lang);
      x.hm_free(folder);
      x.hm_free(browser);
      if (failed) throw new Error("the game could not start (its log is on the console)");
      return cString(x.hm_language());
    },
    resize: (width, height, insets) => x.hm_resize(width, height, ...insets.map(Math.round)),
    // One frame: the game stepped by `seconds` at nowMs; answers its draw list, or null when it is the
    // same as the last frame's (nothing on the screen changed or moved: there is nothing to read or draw).
    frame(nowMs, seconds) {
      const ptr = x.hm_frame(nowMs, seconds);
      return x.hm_frame_changed() ? JSON.parse(text(ptr, x.hm_frame_length())) : null;
    },
    press: (px, py) => x.hm_pointer(0, px, py),
    move: (px, py) => x.hm_pointer(1, px, py),
    release: (px, py) => x.hm_pointer(2, px, py) === 1,
    cancel: () => x.hm_pointer(3, 0, 0),
    // The back key: true when a page or panel went back.
    back: () => x.hm_back() === 1,
    // The page out of sight (true) or back (false) at nowMs: the game pauses and saves, or resumes.
    pause: (hidden, nowMs) => x.hm_pause(hidden ? 1 : 0, nowMs),
    quit: () => x.hm_quit(),
    // The save as the desktop's `save export` writes it (its bytes), saved first; throws why not.
    exportSave() {
      const file = TRANSFER + "/export.json", ptr = passString(file);
      const why = cString(x.hm_export_save(ptr));
      x.hm_free(ptr);
      const data = fs.files.get(file);
      fs.files.delete(file);
      if (why || !data) throw new Error(why || "no export was written");
      return data;
    },
    // A file of `save export` (its bytes) in place of the save: "" when imported (the game has then
    // stopped without saving; the page reloads to play it), else why not (nothing changed).
    importSave(data) {
      const file = TRANSFER + "/import.json", ptr = passString(file);
      fs.files.set(file, data);
      const why = cString(x.hm_import_save(ptr));
      x.hm_free(ptr);
      fs.files.delete(file);
      return why;
    },
    // Milliseconds the game's clock stands ahead of the page's time (held at the latest time the save
    // has seen): more than 0 when the page's ?now= lies before it.
    clockAhead: () => x.hm_clock_ahead(),
    // The language in force (the player may change it in the game's settings).
    language: () => cString(x.hm_language()),
  };
}
