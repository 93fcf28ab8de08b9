// The page's files by their names in the source ("art/ui/orb.png", "content.json"): the build gives
// each a name carrying a hash of its content (the map in index.html's "assets" script), so a page of
// one build never meets a file of another, and every such file can be cached for good.
const names = JSON.parse(document.getElementById("assets")?.textContent || "{}");

// The address of the file, relative to the page (as it stands where the folder was not built).
export function asset(name) {
  return (names[name] || name).split("/").map(encodeURIComponent).join("/");
}

// Whether the build made the file.
export const built = (name) => name in names;
