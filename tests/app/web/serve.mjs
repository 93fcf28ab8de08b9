// What the browser tests share: folders served on a free localhost port, and Debian's chromium.
import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { execFileSync } from "node:child_process";
import path from "node:path";

const types = { ".html": "text/html", ".js": "text/javascript", ".json": "application/json", ".png": "image/png",
                ".woff2": "font/woff2", ".wasm": "application/wasm", ".wav": "audio/wav",
                ".webmanifest": "application/manifest+json", ".ogg": "audio/ogg" };

// Serves root at /, and each other folder of `mounts` ({"/desktop/": dir}) under its prefix.
export async function serveFolders(root, mounts = {}) {
  const server = createServer(async (req, res) => {
    const url = new URL(req.url, "http://localhost");
    const prefix = Object.keys(mounts).find((p) => url.pathname.startsWith(p));
    const dir = path.resolve(prefix ? mounts[prefix] : root);
    const asked = prefix ? url.pathname.slice(prefix.length - 1) : url.pathname === "/" ? "/index.html" : url.pathname;
    const file = path.join(dir, path.normalize(decodeURIComponent(asked)));
    if (!file.startsWith(dir)) { res.writeHead(403).end(); return; }
    try {
      const body = await readFile(file);
      res.writeHead(200, { "content-type": types[path.extname(file)] || "application/octet-stream" }).end(body);
    } catch { res.writeHead(404).end(); }
  });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  return { server, base: `http://127.0.0.1:${server.address().port}/` };
}

function chromiumOptions() {
  const executablePath = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return { executablePath, headless: true, args };
}

export async function launchChromium() {
  return chromium.launch(chromiumOptions());
}

// A browser on a profile of its own in userDataDir (a new, empty folder), as a player's is: a context
// of launchChromium() is a private window's, where a page cannot be installed.
export async function launchProfile(userDataDir, contextOptions) {
  return chromium.launchPersistentContext(userDataDir, { ...chromiumOptions(), ...contextOptions });
}
