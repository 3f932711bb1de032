// Runs a WASI program under node: node wasi-run.mjs PROGRAM.wasm [ARGUMENT...]
// The program gets its arguments, no environment and no folders, and node's
// standard input, output and error; node exits with the program's status.
import { readFile } from "node:fs/promises";
import process from "node:process";
import { WASI } from "node:wasi";

const [program, ...args] = process.argv.slice(2);
if (program === undefined) {
    console.error("usage: node wasi-run.mjs PROGRAM.wasm [ARGUMENT...]");
    process.exit(2);
}
const wasi = new WASI({ version: "preview1", args: [program, ...args], env: {}, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
