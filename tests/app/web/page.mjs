// What the browser tests of the game do on its page: wait for frames, read its tap areas, tap as a
// finger does, read the pages over the screen, find the seeds a finger can reach.

// Waits until the page has drawn `count` more frames (the game steps once a frame).
export async function frames(page, count) {
  const from = await page.evaluate(() => window.hollowmere.frames);
  await page.waitForFunction((n) => window.hollowmere.frames >= n, from + count, { timeout: 10000 });
}

export const hits = (page) => page.evaluate(() => window.hollowmere.list.hits.map((h) => h.path));

// The seeds a finger can reach: the topmost tap area at the middle of each is the seed's own.
export const reachableSeeds = (page) => page.evaluate(() => {
  const list = window.hollowmere.list;
  const topmost = (px, py) => list.hits.find(({ rect: [x, y, w, h] }) => px >= x && px < x + w && py >= y && py < y + h);
  return list.hits.filter((h) => /^\/\d+$/.test(h.path)).filter(({ path, rect: [x, y, w, h] }) =>
    topmost(x + w / 2, y + h / 2)?.path === path).map((h) => h.path);
});

// The reachable seeds that are grown: a tap harvests them (a seed still growing asks to be fed). A
// grown seed shows its flower, or the grow-up strip that plays once before it.
export const grownSeeds = async (page) => {
  const reachable = await reachableSeeds(page);
  return page.evaluate((seeds) => seeds.filter((seed) => window.hollowmere.list.items.some((i) =>
    i.kind === "sprite" && i.path === seed && /_(hana|glowup)\./.test(i.sprite))), reachable);
};

// The middle of the object's tap area on the page, or null when the frame has no tap area of that path.
export const middleOf = (page, object) => page.evaluate((p) => {
  const s = window.hollowmere, hit = s.list.hits.find((h) => h.path === p);
  if (!hit) return null;
  const [x, y, w, h] = hit.rect;
  return [s.fit.x + (x + w / 2) * s.fit.scale, s.fit.y + (y + h / 2) * s.fit.scale];
}, object);

// A tap as a finger makes it, at the middle of the object's tap area on the page; false when the frame
// has no tap area of that path.
export async function tap(page, object) {
  const point = await middleOf(page, object);
  if (!point) return false;
  await page.mouse.move(...point);
  await page.mouse.down();
  await page.mouse.up();
  await frames(page, 5);
  return true;
}

// Reads every page over the screen (the greeting, the page on grown seeds); true when none is left.
export async function readPages(page) {
  for (let i = 0; i < 12 && (await hits(page)).includes("/UI/Panel"); i++) await tap(page, "/UI/Panel");
  return !(await hits(page)).includes("/UI/Panel");
}
