// Loads the bare module (decimal.wasm) as a JavaScript caller does, with no
// imports, and checks int_to_decimal through the module's memory against
// JavaScript's own text of each value: every value near a change of digit
// count or sign, and a stride through all 2^32. The text starts where the
// returned pointer points and ends at its NUL; a negative text starts one
// byte before any other.
//   node module_test.mjs decimal.wasm
import { readFile } from "node:fs/promises";
import process from "node:process";

const { instance } = await WebAssembly.instantiate(await readFile(process.argv[2]), {});
const { int_to_decimal: intToDecimal, memory } = instance.exports;
const decoder = new TextDecoder();

function textAt(pointer) {
    const bytes = new Uint8Array(memory.buffer);
    return decoder.decode(bytes.subarray(pointer, bytes.indexOf(0, pointer)));
}

const values = [];
for (let power = 1; power <= 1e9; power *= 10) {
    for (let near = -1000; near <= 1000; ++near) {
        values.push(power + near, -(power + near));
    }
}
const smallest = -(2 ** 31);
const largest = 2 ** 31 - 1;
for (let near = 0; near <= 1000; ++near) {
    values.push(smallest + near, largest - near);
}
for (let value = smallest; value <= largest; value += 65521) {
    values.push(value);
}

const nonNegativeStart = intToDecimal(0);
let failures = 0;
for (const value of values.filter((value) => value >= smallest && value <= largest)) {
    const pointer = intToDecimal(value);
    const expectedStart = nonNegativeStart - (value < 0 ? 1 : 0);
    const text = textAt(pointer);
    if (text !== String(value) || pointer !== expectedStart) {
        console.log(`${value}: "${text}" at ${pointer - nonNegativeStart}, expected ` +
                    `"${String(value)}" at ${expectedStart - nonNegativeStart}`);
        if (++failures === 10) {
            break;
        }
    }
}
console.log(`${values.length} values, ${failures} wrong`);
process.exitCode = failures === 0 ? 0 : 1;
