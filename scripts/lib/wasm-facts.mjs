// What scripts/check-release reads of a WebAssembly module: Node compiles
// it, which checks all of it, then this lists its imports, "import
// MODULE.NAME" a line each, and the names of its custom sections, "custom"
// and the name as a JSON string, whatever they hold. A file Node cannot read
// or compile is refused, "cannot be checked:" and its reason, with status 3.
// Hand-written in part: Node lists a module's imports but not its custom
// sections, whose names are read here from the section headers.
//   node scripts/lib/wasm-facts.mjs MODULE
import { readFileSync } from "node:fs";

let bytes, module;
try {
    bytes = readFileSync(process.argv[2]);
    module = new WebAssembly.Module(bytes);
} catch (error) {
    console.log(`cannot be checked: ${error.message}`);
    process.exit(3);
}
for (const i of WebAssembly.Module.imports(module)) console.log(`import ${i.module}.${i.name}`);
// Sections: an id byte, then the size as LEB128; a custom one (id 0)
// starts with its name, a length as LEB128 and then the bytes.
const leb = (at) => {
    let value = 0, shift = 0, byte;
    do { byte = bytes[at.i++]; value += (byte & 0x7f) * 2 ** shift; shift += 7; } while (byte & 0x80);
    return value;
};
for (const at = { i: 8 }; at.i < bytes.length; ) {
    const id = bytes[at.i++], size = leb(at), end = at.i + size;
    if (id === 0) {
        const length = leb(at);
        console.log(`custom ${JSON.stringify(bytes.subarray(at.i, at.i + length).toString("utf8"))}`);
    }
    at.i = end;
}
