// The system the game's WebAssembly module runs on in the page: the WASI calls it imports, over a file
// system held in memory. The content bundle is laid out under /content; what the game writes under
// /saves (the player's settings, the services' files) is kept in localStorage beside the save, so it
// outlives the page; the log (standard output and error) goes to the console.

const OK = 0, EBADF = 8, EEXIST = 20, EINVAL = 28, EISDIR = 31, ENOENT = 44, ENOTDIR = 54, ENOTEMPTY = 55;
const DIRECTORY = 3, REGULAR = 4, CHARACTER = 2;
const O_CREAT = 1, O_DIRECTORY = 2, O_EXCL = 4, O_TRUNC = 8, FD_APPEND = 1;
const KEPT = "hollowmere-file:";

export class WasiFiles {
  // files: Map of absolute path -> Uint8Array; kept: the folder whose files outlive the page, in
  // storage (localStorage, or the like).
  constructor(files, kept, storage) {
    this.storage = storage;
    this.files = new Map(files);
    this.dirs = new Set(["/"]);
    this.kept = kept.replace(/\/$/, "");
    for (const path of this.files.keys()) this.addParents(path);
    for (let i = 0; i < storage.length; i++) {
      const key = storage.key(i);
      if (key.startsWith(KEPT + this.kept + "/")) {
        const path = key.slice(KEPT.length);
        this.files.set(path, new TextEncoder().encode(storage.getItem(key)));
        this.addParents(path);
      }
    }
    this.dirs.add(this.kept);
    this.addParents(this.kept);
    this.fds = new Map();  // fd -> { path, dir, pos, append, dirty }
    this.next = 4;
    this.lines = { 1: "", 2: "" };
    this.memory = null;
  }

  addParents(path) {
    for (let p = parent(path); p !== "/"; p = parent(p)) this.dirs.add(p);
  }

  keep(path) {
    if (!path.startsWith(this.kept + "/")) return;
    try {
      if (this.files.has(path)) this.storage.setItem(KEPT + path, new TextDecoder().decode(this.files.get(path)));
      else this.storage.removeItem(KEPT + path);
    } catch (e) {
      console.warn(`${path}: the browser's storage refused it (${e})`);
    }
  }

  view() { return new DataView(this.memory.buffer); }
  bytes(ptr, len) { return new Uint8Array(this.memory.buffer, ptr, len); }
  text(ptr, len) { return new TextDecoder().decode(this.bytes(ptr, len)); }

  resolve(dirfd, ptr, len) {
    const base = dirfd === 3 ? "/" : this.fds.get(dirfd)?.path;
    if (base === undefined) return null;
    return normal(base + "/" + this.text(ptr, len));
  }

  imports() {
    const w = this;
    const u32 = (ptr, v) => w.view().setUint32(ptr, v, true);
    const u64 = (ptr, v) => w.view().setBigUint64(ptr, BigInt(v), true);
    const filestat = (ptr, path) => {
      w.bytes(ptr, 64).fill(0);
      const isDir = w.dirs.has(path);
      w.view().setUint8(ptr + 16, isDir ? DIRECTORY : REGULAR);
      u64(ptr + 24, 1);
      u64(ptr + 32, isDir ? 0 : w.files.get(path).length);
    };
    const iovecs = (iovs, count) => {
      const out = [];
      for (let i = 0; i < count; i++) out.push([w.view().getUint32(iovs + i * 8, true), w.view().getUint32(iovs + i * 8 + 4, true)]);
      return out;
    };
    return {
      args_get: () => OK,
      args_sizes_get: (argc, size) => (u32(argc, 0), u32(size, 0), OK),
      environ_get: () => OK,
      environ_sizes_get: (count, size) => (u32(count, 0), u32(size, 0), OK),
      clock_time_get: (id, precision, out) => (u64(out, BigInt(Math.round(Date.now() * 1e6))), OK),
      random_get: (ptr, len) => (crypto.getRandomValues(w.bytes(ptr, len)), OK),
      proc_exit: (code) => { throw new Error(`the game stopped (exit ${code})`); },
      fd_prestat_get: (fd, ptr) => {
        if (fd !== 3) return EBADF;
        w.view().setUint8(ptr, 0);
        u32(ptr + 4, 1);
        return OK;
      },
      fd_prestat_dir_name: (fd, ptr, len) => (fd === 3 ? (w.bytes(ptr, 1).set([47]), OK) : EBADF),
      fd_fdstat_get: (fd, ptr) => {
        const f = w.fds.get(fd);
        if (fd > 3 && !f) return EBADF;
        w.bytes(ptr, 24).fill(0);
        w.view().setUint8(ptr, fd <= 2 ? CHARACTER : fd === 3 || f.dir ? DIRECTORY : REGULAR);
        u64(ptr + 8, 0xffffffffffffffffn);
        u64(ptr + 16, 0xffffffffffffffffn);
        return OK;
      },
      fd_fdstat_set_flags: () => OK,
      fd_filestat_get: (fd, ptr) => {
        const f = w.fds.get(fd);
        if (!f) return EBADF;
        filestat(ptr, f.path);
        return OK;
      },
      path_filestat_get: (dirfd, flags, ptr, len, out) => {
        const path = w.resolve(dirfd, ptr, len);
        if (path === null) return EBADF;
        if (!w.dirs.has(path) && !w.files.has(path)) return ENOENT;
        filestat(out, path);
        return OK;
      },
      path_open: (dirfd, dirflags, ptr, len, oflags, rightsBase, rightsInheriting, fdflags, out) => {
        const path = w.resolve(dirfd, ptr, len);
        if (path === null) return EBADF;
        const isDir = w.dirs.has(path);
        if (oflags & O_DIRECTORY && !isDir) return w.files.has(path) ? ENOTDIR : ENOENT;
        if (isDir) {
          if (oflags & O_CREAT && oflags & O_EXCL) return EEXIST;
        } else if (!w.files.has(path)) {
          if (!(oflags & O_CREAT)) return ENOENT;
          if (!w.dirs.has(parent(path))) return ENOENT;
          w.files.set(path, new Uint8Array(0));
        } else if (oflags & O_CREAT && oflags & O_EXCL) {
          return EEXIST;
        }
        let dirty = false;
        if (!isDir && oflags & O_TRUNC) (w.files.set(path, new Uint8Array(0)), (dirty = true));
        const fd = w.next++;
        w.fds.set(fd, { path, dir: isDir, pos: 0, append: (fdflags & FD_APPEND) !== 0, dirty });
        u32(out, fd);
        return OK;
      },
      fd_close: (fd) => {
        const f = w.fds.get(fd);
        if (!f) return EBADF;
        w.fds.delete(fd);
        if (f.dirty) w.keep(f.path);
        return OK;
      },
      fd_read: (fd, iovs, count, out) => {
        const f = w.fds.get(fd);
        if (!f) return fd === 0 ? (u32(out, 0), OK) : EBADF;
        if (f.dir) return EISDIR;
        const data = w.files.get(f.path);
        let n = 0;
        for (const [buf, len] of iovecs(iovs, count)) {
          const piece = data.subarray(f.pos, Math.min(data.length, f.pos + len));
          w.bytes(buf, piece.length).set(piece);
          f.pos += piece.length;
          n += piece.length;
          if (piece.length < len) break;
        }
        u32(out, n);
        return OK;
      },
      fd_write: (fd, iovs, count, out) => {
        let n = 0;
        if (fd === 1 || fd === 2) {
          for (const [buf, len] of iovecs(iovs, count)) {
            w.lines[fd] += w.text(buf, len);
            n += len;
          }
          const lines = w.lines[fd].split("\n");
          w.lines[fd] = lines.pop();
          for (const line of lines) (fd === 2 ? console.warn : console.log)(line);
          u32(out, n);
          return OK;
        }
        const f = w.fds.get(fd);
        if (!f) return EBADF;
        if (f.dir) return EISDIR;
        let data = w.files.get(f.path);
        if (f.append) f.pos = data.length;
        for (const [buf, len] of iovecs(iovs, count)) {
          if (f.pos + len > data.length) {
            const grown = new Uint8Array(f.pos + len);
            grown.set(data);
            data = grown;
          }
          data.set(w.bytes(buf, len), f.pos);
          f.pos += len;
          n += len;
        }
        w.files.set(f.path, data);
        f.dirty = true;
        u32(out, n);
        return OK;
      },
      fd_seek: (fd, offset, whence, out) => {
        const f = w.fds.get(fd);
        if (!f || f.dir) return EBADF;
        const size = w.files.get(f.path).length;
        const to = Number(offset) + (whence === 1 ? f.pos : whence === 2 ? size : 0);
        if (to < 0) return EINVAL;
        f.pos = to;
        u64(out, to);
        return OK;
      },
      path_create_directory: (dirfd, ptr, len) => {
        const path = w.resolve(dirfd, ptr, len);
        if (path === null) return EBADF;
        if (w.dirs.has(path) || w.files.has(path)) return EEXIST;
        if (!w.dirs.has(parent(path))) return ENOENT;
        w.dirs.add(path);
        return OK;
      },
      path_remove_directory: (dirfd, ptr, len) => {
        const path = w.resolve(dirfd, ptr, len);
        if (!w.dirs.has(path)) return w.files.has(path) ? ENOTDIR : ENOENT;
        for (const p of [...w.files.keys(), ...w.dirs]) if (parent(p) === path) return ENOTEMPTY;
        w.dirs.delete(path);
        return OK;
      },
      path_unlink_file: (dirfd, ptr, len) => {
        const path = w.resolve(dirfd, ptr, len);
        if (w.dirs.has(path)) return EISDIR;
        if (!w.files.delete(path)) return ENOENT;
        w.keep(path);
        return OK;
      },
      path_rename: (fromfd, fromPtr, fromLen, tofd, toPtr, toLen) => {
        const from = w.resolve(fromfd, fromPtr, fromLen), to = w.resolve(tofd, toPtr, toLen);
        if (!w.files.has(from)) return w.dirs.has(from) ? EISDIR : ENOENT;
        if (!w.dirs.has(parent(to))) return ENOENT;
        w.files.set(to, w.files.get(from));
        w.files.delete(from);
        w.keep(from);
        w.keep(to);
        return OK;
      },
    };
  }
}

function parent(path) {
  const i = path.lastIndexOf("/");
  return i <= 0 ? "/" : path.slice(0, i);
}

function normal(path) {
  const parts = [];
  for (const p of path.split("/")) {
    if (p === "" || p === ".") continue;
    if (p === "..") parts.pop();
    else parts.push(p);
  }
  return "/" + parts.join("/");
}
