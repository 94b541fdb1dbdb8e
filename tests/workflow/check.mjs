// Validates each workflow file named on the command line with GitHub's own
// workflow parser; prints each error and exits 1 when there is any.
import { readFileSync } from "node:fs";
import { register } from "node:module";

register("./json-hooks.mjs", import.meta.url);
const { NoOperationTraceWriter, parseWorkflow } = await import("@actions/workflow-parser");

let failed = false;
for (const name of process.argv.slice(2)) {
  const result = parseWorkflow({ name, content: readFileSync(name, "utf8") }, new NoOperationTraceWriter());
  for (const error of result.context.errors.getErrors()) {
    console.error(`${name}: ${error.message}`);
    failed = true;
  }
  if (result.value === undefined) {
    console.error(`${name}: the parser made nothing of it`);
    failed = true;
  }
}
process.exit(failed ? 1 : 0);
