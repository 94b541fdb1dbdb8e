// The workflow parser imports its JSON schemas as modules with no import
// attribute, as bundlers allow and Node does not: this hook hands Node each
// .json file as a module whose default export is its content.
import { readFile } from "node:fs/promises";

export async function load(url, context, nextLoad) {
  if (!url.endsWith(".json")) return nextLoad(url, context);
  const source = await readFile(new URL(url), "utf8");
  return { format: "module", source: `export default ${source};`, shortCircuit: true };
}
