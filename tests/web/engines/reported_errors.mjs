// What a driver that hears the page (playwright's and puppeteer's alike)
// reports of it: uncaught errors and console errors, as they come.
export function reportedErrors(page) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(`pageerror: ${error.message ?? error}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  return errors;
}
