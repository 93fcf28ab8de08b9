#!/usr/bin/env bash
# Exits 0 when Debian's clang-19 WebAssembly pieces are installed (tools/setup.sh installs them).
for f in /usr/bin/clang++-19 /usr/bin/wasm-ld-19 /usr/lib/wasm32-wasi/libc.a /usr/lib/wasm32-wasi/libc++.a \
  /usr/lib/wasm32-wasi/libc++abi.a /usr/lib/llvm-19/lib/clang/19/lib/wasi/libclang_rt.builtins-wasm32.a \
  /usr/lib/llvm-19/include/wasm32-wasi/c++/v1/__config_site; do
  [ -e "$f" ] || exit 1
done
