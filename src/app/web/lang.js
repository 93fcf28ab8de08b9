// The page's languages: the one a browser's language list names, and the page's own few texts (its
// notices and its save menu) in each of the game's languages.

// The game's language for a browser's list of languages (navigator.languages, most wanted first): the
// first that is Chinese (zh-*), Japanese (ja-*) or English (en-*) gives it; a list naming none of them
// gives English.
export function browserLanguage(languages) {
  for (const tag of languages || []) {
    const primary = String(tag).toLowerCase().split(/[-_]/)[0];
    if (primary === "zh" || primary === "ja" || primary === "en") return primary;
  }
  return "en";
}

const TEXTS = {
  noStorage: {
    ja: "このブラウザはこのページにデータを残させません。遊ぶことはできますが、進み具合は保存されません。",
    zh: "此浏览器不允许本页面保存数据。可以继续游玩，但进度不会被保存。",
    en: "This browser lets the page keep nothing: you can play, but your progress will not be kept.",
  },
  clockHeld: {
    ja: "ゲームの時計は {time} で止まっています。このセーブはページの時刻（?now=）より後の時刻を知っているため、その時刻になるまで進みません（時計は戻りません）。",
    zh: "游戏时钟停在 {time}：此存档记录过比页面时间（?now=）更晚的时间，时钟不会倒退，要到那个时间才会继续走。",
    en: "The game's clock is held at {time}: this save has seen a later time than the page's (?now=), and the clock never runs back, so the game waits until then.",
  },
  menu: { ja: "セーブ", zh: "存档", en: "Save" },
  exportSave: { ja: "セーブを書き出す", zh: "导出存档", en: "Export save" },
  importSave: { ja: "セーブを読み込む", zh: "导入存档", en: "Import save" },
  importRefused: { ja: "読み込めませんでした：{why}", zh: "无法导入：{why}", en: "Not imported: {why}" },
  exportRefused: { ja: "書き出せませんでした：{why}", zh: "无法导出：{why}", en: "Not exported: {why}" },
  close: { ja: "閉じる", zh: "关闭", en: "Close" },
  mayClear: {
    ja: "このブラウザは空きを作るためにセーブを消すことがあります。残しておくには書き出してください。",
    zh: "此浏览器可能会为腾出空间而清除存档。要保留，请导出存档。",
    en: "This browser may clear the save to make room: export it to keep a copy.",
  },
  loading: { ja: "読み込み中", zh: "加载中", en: "Loading" },
  canvas: { ja: "Hollowmere のゲーム画面", zh: "Hollowmere 游戏画面", en: "Hollowmere game screen" },
};

// The page's text `name` in the language, with {field}s filled in.
export function pageText(name, language, fields = {}) {
  const text = TEXTS[name][language] || TEXTS[name].en;
  return text.replace(/\{(\w+)\}/g, (_, f) => String(fields[f] ?? ""));
}
